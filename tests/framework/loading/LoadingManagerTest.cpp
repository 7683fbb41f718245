/*
 * Checks the loading manager against scripted HTTP replies and a clock that moves only when the
 * host is advanced. Items are registered under an id and an optional owner, then loaded singly, in
 * groups, in progressive chains or by preloading. A LoadingLog passed as the listener gathers the
 * event names; take() empties it, so each expectation covers the events since the previous one. An
 * address without a scripted reply ends in an Error, which several cases use on purpose.
 */
#include "LoadingLog.hpp"
#include "framework/loading/loadingitems/LoadingItem.hpp"
#include "support/HeadlessTest.hpp"
#include "support/ThrownText.hpp"

namespace rampiro {
namespace {

using testing::ElementsAre;
using Manager = LoadingManager;

class Loading : public HeadlessTest {
protected:
    /// Registers the service "http://host/<id>.php".
    static void add(const std::string& id, LoadingOwner owner = {}, const LoadingOptions& options = {}) {
        Manager::add("http://host/" + id + ".php", id, owner, options);
    }

    headless::ScriptedHttp& http = host.http();
    LoadingLog log;
};

TEST_F(Loading, ItemsAreKeyedByIdAndOwnerAndTypedByExtension) {
    add("a", this);
    add("a", LoadingOwner::of<Loading>());
    // A key joins the id to the number of its owner, counted in order of registration: this
    // fixture object is 0 and the class is 1. The same id may therefore be used once for each
    // owner.
    EXPECT_EQ(Manager::get("a|--|1"), Manager::get("a", LoadingOwner::of<Loading>()));
    EXPECT_EQ(Manager::getOwner(*Manager::get("a|--|0")), LoadingOwner(this));
    EXPECT_TRUE(Manager::get("a", this)->isXml());

    // An upper-case extension, an extension followed by a query and no extension at all are not
    // recognised. Nothing is registered, so the same id can be tried three times without the
    // duplicate error.
    for (const char* address : {"b.JPG", "b.php?x=1", "b"}) {
        Manager::add(address, "b");
        EXPECT_FALSE(Manager::existItem("b", {})) << address;
    }
}

TEST_F(Loading, MisuseIsRefusedByName) {
    add("a");
    // Registered so that the getVarOptions() case meets an item that exists but is not xml.
    Manager::add("b.png", "b");
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { add("a"); }, "id \"a\" already registered for this owner"},
        {[&] { Manager::load("a", this); }, "id \"a\" not registered, or not for this owner"},
        {[] { Manager::loadMore({}, {}); }, "items to load not specified"},
        {[] {
             Manager::loadMore({{"a"}, {"c"}}, {});
         },
         "item with key \"c\" does not exist"},
        {[] { Manager::loadProgressive(1, {}); }, "no specified options for progressive load"},
        {[&] { Manager::loadAll(this, {}); }, "owner not registered"},
        {[] { Manager::swapItemsPriority("a", {}, "c", {}); }, "item not registered, or not for this owner"},
        {[] { Manager::getVarOptions("b"); }, "loading options can be changed only to xml loading"},
        {[] { Manager::getOwnerById(1); }, "owner not registered in loadingItems array"},
    };
    for (const auto& [misuse, text] : cases) {
        EXPECT_EQ(thrownBy(misuse), "[LoadingManager] " + text);
    }
    // No refused call has sent anything. This includes loadMore(), whose first key "a" was valid:
    // the keys are checked before loading begins.
    EXPECT_TRUE(http.requests().empty());
    EXPECT_EQ(thrownBy([] { LoadingEvent(LoadingEvent::COMPLETE).perc(); }),
              "[LoadingEvent] bytesTotal available only for progress event");
}

TEST_F(Loading, AFinishedItemReplaysItsOutcomeUntilItIsReloaded) {
    add("a", {}, {.eventHandler = log.listener()});
    host.advance(0);
    EXPECT_EQ(log.take(), "Error");
    // The reply is set only after the failure, yet load() repeats the old Error. A finished item
    // is fetched again by reload(), not by load().
    http.reply("a.php", "fine");
    Manager::load("a", {}, log.listener());
    EXPECT_EQ(log.take(), "Error");

    Manager::reload("a", {}, log.listener());
    host.advance(0);
    EXPECT_EQ(log.take(), "Init Progress Complete") << "the handles of the failed loads stay silent";
    // The outcome is replayed during the call, without moving the clock. The weak pointer keeps
    // the handle from being held alive by the test itself.
    const std::weak_ptr<LoadingInfo> handle = Manager::load("a", {}, log.listener());
    EXPECT_EQ(log.take(), "Init Progress Complete");
    EXPECT_EQ(log.content.text(), "fine");
    // The first fetch and the reload; the load() calls on the finished item sent nothing.
    EXPECT_EQ(http.requests().size(), 2U);
    EXPECT_TRUE(handle.expired()) << "a handle goes when its load has ended";
}

TEST_F(Loading, ACallerThatReloadsOnHearingDoesNotSpoilTheReplyForTheNext) {
    http.reply("a.php", "first");
    add("a", {}, {.get = {{"page", "1"}}});
    Manager::load("a", {}, [](const LoadingEvent& event) {
        if (event.type() == LoadingEvent::COMPLETE) {
            // The new options replace the old set as a whole: giving only post drops the earlier
            // get, so the last address no longer carries page=1.
            Manager::changeVarOptions("a", {}, {.post = FormVariables{{"page", "2"}}});
            // Called while the second listener is still waiting for the first reply. This lambda
            // does not hear the reload, otherwise it would start another each time and the count
            // below would pass two.
            Manager::reload("a", {});
        }
    });
    Manager::load("a", {}, log.listener());
    host.advance(100);
    EXPECT_EQ(log.take(), "Init Progress Complete");
    EXPECT_EQ(log.content.text(), "first");
    EXPECT_EQ(http.requests().size(), 2U);
    EXPECT_EQ(http.last().url + " " + http.last().form.value(), "http://host/a.php page=2");
}

TEST_F(Loading, AnUnreadableReplyLeavesNoContentWhileItIsFetchedAgain) {
    add("a");
    for (const char* reply : {"readable", "<broken"}) {
        Manager::reload("a", {});
        http.last().reply(reply);
        host.advance(0);
    }
    // The third request is left unanswered, so the content is asked for during the fetch. Neither
    // the readable text of the first round nor the broken reply of the second may show.
    Manager::reload("a", {});
    EXPECT_FALSE(Manager::getContent("a").xml);
}

TEST_F(Loading, AReplyIsOneElementOrOneText) {
    std::string deep;
    // A parser that calls itself for each level could run out of stack on this reply; it has to
    // end in an ordinary Error.
    for (int i = 0; i < 100'000; ++i) {
        deep += "<a>";
    }
    const std::string json = R"({"nick":"R&D &amp; <b> ]]>"})";
    // An absent text marks a reply that has to fail. Outer blanks and a byte order mark are
    // dropped, and the JSON row keeps its "&", "<b>" and "]]>" letter for letter. An empty reply
    // succeeds with an empty text. In the last row the tags add 7 bytes to a content that already
    // fills the limit.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {" \n plain & simple\r\n", "plain & simple"},
        {"\xEF\xBB\xBF " + json + "\n", json},
        {"<?xml version=\"1.0\"?>\n<a><b>1</b></a>", "<a><b>1</b></a>"},
        {"", ""},
        {"1 < 2", std::nullopt},
        {"<a/><b/>", std::nullopt},
        {"text<a/>", std::nullopt},
        {deep, std::nullopt},
        {"<a>" + std::string(Xml::MAX_BYTES, 'x') + "</a>", std::nullopt},
    };
    add("a");
    for (const auto& [reply, text] : cases) {
        Manager::reload("a", {}, log.listener());
        http.last().reply(reply);
        host.advance(0);
        EXPECT_TRUE(log.take().ends_with(text ? "Complete" : "Error")) << reply.substr(0, 30);
        EXPECT_EQ(Manager::getContent("a").text(), text.value_or(""));
    }
}

TEST_F(Loading, AGroupReportsEachFailureAndCompletesOnce) {
    http.reply("a.php", "A");
    http.reply("c.php", "C");
    for (const char* id : {"a", "b", "c"}) {
        add(id, this);
    }
    Manager::loadAll(this, log.listener());
    host.advance(0);
    EXPECT_EQ(log.take(), "Init Error Progress Complete");
    EXPECT_EQ(log.failedKey, "b|--|0");
    // A failed member keeps its place with empty content, so the positions still follow the order
    // of registration.
    ASSERT_EQ(log.content.members.size(), 3U);
    EXPECT_FALSE(log.content.members[1].xml);
    EXPECT_EQ(log.content.members[2].text(), "C");
}

TEST_F(Loading, AChainFillsOneBarAndIsExtendedFromItsListener) {
    const auto own = std::make_shared<LoaderInfo>(LoaderInfo{.bytesLoaded = 50, .bytesTotal = 100});
    const auto next = std::make_shared<LoaderInfo>(LoaderInfo{.bytesLoaded = 0, .bytesTotal = 100});
    Manager::add("own.rmod", "own", {}, {.loaderInfo = own});
    const auto chain = Manager::loadProgressive(0.1, {.id = "own", .eventHandler = log.listener()});
    chain->addEventListener(LoadingEvent::PROGRESSIVE,
                            {chain.get(), [&] {
                                 // Extends the chain once. The listener is called again when the
                                 // second phase ends, and adding "next" a second time would be
                                 // refused as a duplicate.
                                 if (chain->phase() == 0) {
                                     Manager::add("next.rmod", "next", {}, {.loaderInfo = next});
                                     // Adding from inside the PROGRESSIVE listener comes early
                                     // enough: Complete is not sent until the added phase has
                                     // ended too.
                                     Manager::loadProgressive(1, {.id = "next", .addTo = chain});
                                 }
                             }});
    for (const auto& [module, bytes] : {std::pair(own, 50), {own, 100}, {next, 50}, {next, 100}}) {
        module->bytesLoaded = bytes;
        host.advance(20);
    }
    EXPECT_EQ(log.take(), "Init Progress Progress Progressive Progress Progress Progressive Complete");
    // The number given to loadProgressive() is the mark on the bar where the phase ends, not its
    // length. The first phase fills 0 to 0.1, so half of it is 0.05; the second fills the
    // remaining 0.9, so half of it is 0.1 + 0.45 = 0.55.
    EXPECT_THAT(log.shares, testing::Pointwise(testing::DoubleEq(), {0.05, 0.1, 0.55, 1.0}));
}

TEST_F(Loading, AChainCompletesAfterAFailureButNotBeforeItsWholeGroupHasEnded) {
    add("a");
    Manager::loadProgressive(1, {.id = "a", .eventHandler = log.listener()});
    host.advance(0);
    EXPECT_EQ(log.take(), "Error Complete");

    add("b");
    http.hold("b.php");
    // "all" also takes in "a", which has already failed. Its Error is replayed at once, but the
    // chain waits for the held "b" before it completes.
    Manager::loadProgressive(1, {.items = {{"all"}}, .eventHandler = log.listener()});
    EXPECT_EQ(log.take(), "Error");
    http.last().reply("B");
    host.advance(0);
    EXPECT_EQ(log.take(), "Init Progress Progressive Complete");
}

TEST_F(Loading, PreloadingGoesOneAtATimeByOwnerAndThenItemPriority) {
    // Replies are matched by a part of the address, so this one serves each item below.
    http.reply("php", "fine");
    add("asked");
    Manager::preload("asked", {});
    // Asking twice sends one request, as the later count of two shows: this item and the first of
    // the queue.
    Manager::preload("asked", {});
    host.advance(0);

    // The 9 beats the 2 of "third", yet "low" comes last, because the owner's priority is compared
    // before the item's.
    add("low", {}, {.itemPriority = 9});
    add("third", this, {.itemPriority = 2});
    add("second", this, {.itemPriority = 10});
    add("first", this);
    Manager::setOwnerMostPriority(this);
    Manager::setItemMostPriority("first", this);
    Manager::setPreloadMode(true);
    EXPECT_EQ(http.requests().size(), 2U);
    host.advance(200);

    std::vector<std::string> order;
    for (const headless::Exchange& request : http.requests()) {
        order.push_back(request.url.substr(std::string_view("http://host/").size()));
    }
    EXPECT_THAT(order, ElementsAre("asked.php", "first.php", "second.php", "third.php", "low.php"));
}

} // namespace
} // namespace rampiro
