/*
 * Checks how two root modules start up, how an event hub replays events, how the visible area
 * announces resizes, and that a static-only class refuses to be constructed. Root does its whole
 * start-up in its constructor and writes its steps into a list owned by the test, so the order in
 * which the roots are built is the order being checked.
 */
#include "framework/core/TopLevel.hpp"

#include "framework/display/RectangleVisible.hpp"
#include "framework/net/DomainAnalyzer.hpp"
#include "support/HeadlessTest.hpp"
#include "support/ThrownText.hpp"

namespace rampiro {
namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;

class Root : public TopLevel {
public:
    Root(bool isLoader, const std::string& parameter, Names& steps)
        : TopLevel({.loaderInfo = std::make_shared<LoaderInfo>(LoaderInfo{"", {{"from", parameter}}})}) {
        // An instance takes either the main loader's place or the root's, and does so before
        // startUp() runs.
        isLoader ? setMainLoader(*this) : setRoot(*this);
        startUp({.storeLaunchParameters = [&](const auto& given) { steps.push_back(given.at("from")); },
                 .setProjectProperties = [&] { steps.emplace_back(DomainAnalyzer::domainType()); }});
    }
};

using StartUp = HeadlessTest;

TEST_F(StartUp, RunsOnceWithTheOutermostModulesParameters) {
    Names steps;
    TopLevel::hub().addEventListener(TopLevelEvent::INITIALIZED, [&] { steps.emplace_back("announced"); });
    const Root loader(true, "loader", steps);
    const Root main(false, "main", steps);

    // Two modules start, but each step is noted once. The parameters are those of the loader,
    // which was built first; building main adds nothing.
    EXPECT_THAT(steps, ElementsAre("loader", "player", "announced"));
    EXPECT_EQ(TopLevel::root<Root>(), &main);
    EXPECT_EQ(TopLevel::mainLoader(), &loader);
    EXPECT_EQ(loader.numChildren(), 1) << "the hidden rectangle";
    EXPECT_EQ(main.numChildren(), 0);
    EXPECT_EQ(stage.quality, "best");
}

TEST(EventHub, HandsTheNewestEventOfAReplayedTypeToALateListener) {
    EventHub hub;
    hub.setIstantlyCallAddingTheseEvents({"kept"});
    std::vector<const Event*> early;
    std::vector<const Event*> late;
    const Listener lateListener = [&](const Event& event) { late.push_back(&event); };

    EXPECT_FALSE(hub.dispatchEvent(Event("kept"))) << "nobody has subscribed yet";
    hub.addEventListener("kept", [&](const Event& event) { early.push_back(&event); });
    // The event sent before this subscription is not handed over, although its type is a replayed
    // one.
    EXPECT_TRUE(early.empty());

    hub.dispatchEvent(Event("kept"));
    hub.dispatchEvent(Event("kept"));
    hub.dispatchEvent(Event("passing"));
    hub.addEventListener("passing", lateListener);
    hub.addEventListener("kept", lateListener);
    // The comparison is by address, so the replay has to hand over the very object that the early
    // listener received second. "passing" is not a replayed type, and subscribing to it late adds
    // nothing.
    EXPECT_THAT(late, ElementsAre(early.at(1)));

    hub.dispatchEvent(Event("kept"));
    EXPECT_EQ(late.size(), 2U);
}

using VisibleArea = HeadlessTest;

TEST_F(VisibleArea, AnnouncesEveryResizeWithWhatChanged) {
    RectangleVisible::create(stage, stage);
    std::vector<Names> changes;
    int waiterCalls = 0;
    RectangleVisible::addEventListener(
        DimensionEvent::UPDATED, [&](const DimensionEvent& event) { changes.push_back(event.changesOn); });
    RectangleVisible::addEventListener(
        DimensionEvent::UPDATED, [&] { ++waiterCalls; }, {}, true);

    stage.resize({1280, 700});
    stage.resize({1280, 700});
    stage.align = Stage::Align::Centre;
    stage.resize({1280, 800});
    // Four reports for three resizes, because the listener is also called on subscribing, with no
    // changes. Repeating 1280 by 700 still reports, with an empty list. Setting the alignment
    // reports nothing by itself; its x and y arrive with the next resize.
    EXPECT_THAT(changes, ElementsAre(Names{}, Names{"height"}, Names{}, Names{"x", "y", "height"}));
    EXPECT_EQ((Point{RectangleVisible::x(), RectangleVisible::y()}), (Point{-128, -100}));

    RectangleVisible::clear();
    stage.resize({10, 10});
    // One call fewer than the other listener had, and the resize after clear() adds none.
    EXPECT_EQ(waiterCalls, 3);
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST(StaticOnly, RefusesConstructionByName) {
    EXPECT_EQ(thrownBy([] { DomainAnalyzer(); }),
              "Error #2012: DomainAnalyzer$ class cannot be instantiated.");
}

} // namespace
} // namespace rampiro
