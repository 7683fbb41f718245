/*
 * Sends events through a chain of three nested sprites and checks the order in which listeners
 * run, what cuts the way short and how long a subscription lasts. Listeners made by noting append
 * a word to one shared list, so the order of the list is the order of delivery. The tests
 * subscribe first, dispatch on the innermost sprite and then read the list or a counter.
 */
#include "platform/core/Trace.hpp"
#include "platform/display/Sprite.hpp"

#include <gmock/gmock.h>

namespace rampiro {
namespace {

using testing::ElementsAre;

class Events : public testing::Test {
protected:
    Events() {
        outer->addChild(middle);
        middle->addChild(inner);
    }

    Listener noting(const std::string& word) {
        return [this, word] { heard.push_back(word); };
    }

    std::shared_ptr<Sprite> outer = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> middle = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> inner = std::make_shared<Sprite>();
    std::vector<std::string> heard;
};

// Deriving from Tracked goes with subscribing by receiver and method, where the subscription ends
// with the object.
struct Counter : Tracked {
    explicit Counter(int& total) : count(total) {}
    void one() { count += 1; }
    void ten(const Event&) { count += 10; }
    // Refers to a number outside the object, so the total can still be read after the counter is
    // destroyed.
    int& count;
};

TEST_F(Events, TravelDownThenUpAndByPriorityWithinAnObject) {
    outer->addEventListener("e", noting("outer up"));
    outer->addEventListener("e", noting("outer down"), {.useCapture = true});
    middle->addEventListener("e", noting("middle down"), {.useCapture = true});
    // A capture listener on the target itself is not called, so this word must stay out of the
    // list.
    inner->addEventListener("e", noting("never"), {.useCapture = true});
    inner->addEventListener("e", noting("first"));
    inner->addEventListener("e", noting("second"));
    inner->addEventListener("e", noting("urgent"), {.priority = 5});

    // This event does not bubble, so "outer up" stays silent. Priority 5 goes ahead of the two
    // listeners without one, which keep the order they were added in.
    inner->dispatchEvent(Event("e"));
    EXPECT_THAT(heard, ElementsAre("outer down", "middle down", "urgent", "first", "second"));

    inner->dispatchEvent(Event("e", true));
    EXPECT_EQ(heard.back(), "outer up");
}

TEST_F(Events, StoppingEndsTheWayAndPreventingNeedsACancelableEvent) {
    middle->addEventListener("e",
                             [](Event& event) {
                                 // Stopping spares the other listeners of the same object: "same
                                 // object" is still heard, the target no more.
                                 event.stopPropagation();
                                 event.preventDefault();
                             },
                             {.useCapture = true});
    middle->addEventListener("e", noting("same object"), {.useCapture = true});
    inner->addEventListener("e", noting("target"));

    // Without the cancelable flag preventDefault has no effect and the result stays true. The
    // second event sets that flag and returns false.
    EXPECT_TRUE(inner->dispatchEvent(Event("e")));
    EXPECT_FALSE(inner->dispatchEvent(Event("e", false, true)));
    EXPECT_THAT(heard, ElementsAre("same object", "same object"));
}

TEST_F(Events, AListenerIsSubscribedOnceAndEndsWithItsReceiver) {
    int count = 0;
    auto counter = std::make_unique<Counter>(count);
    // The second round adds the same receiver and methods again and must change nothing: one
    // dispatch gives 1 + 10 = 11, not 22.
    for (int times = 0; times < 2; ++times) {
        inner->addEventListener("e", {counter.get(), &Counter::one});
        inner->addEventListener("e", {counter.get(), &Counter::ten});
    }
    inner->dispatchEvent(Event("e"));
    EXPECT_EQ(count, 11);

    // A newly made pair of the same receiver and method is enough to find the subscription. Only
    // one() is left, so 11 becomes 12.
    inner->removeEventListener("e", {counter.get(), &Counter::ten});
    inner->dispatchEvent(Event("e"));
    EXPECT_EQ(count, 12);

    counter.reset();
    inner->dispatchEvent(Event("e"));
    EXPECT_EQ(count, 12);
    EXPECT_FALSE(inner->hasEventListener("e"));
}

TEST_F(Events, ListenersMayChangeSubscriptionsAndDestroyTheTarget) {
    // Kept in a variable because adding and removing must be given the same listener.
    const Listener removed = noting("removed");
    // Both changes happen during the dispatch: the removed listener is skipped although its turn
    // was still to come, and the added one has to wait for a later event.
    inner->addEventListener("e", [&] {
        inner->removeEventListener("e", removed);
        inner->addEventListener("e", noting("added"));
    });
    inner->addEventListener("e", removed);
    // The exchange empties the fixture's pointer and removeChild takes the sprite from its parent,
    // so the target dies in the middle of its own dispatch. Its remaining listener is not called,
    // but the event still bubbles to outer, where target() is null.
    inner->addEventListener("e", [&] { middle->removeChild(*std::exchange(inner, nullptr)); });
    inner->addEventListener("e", noting("after the end"));
    outer->addEventListener("e",
                            [&](Event& event) { heard.emplace_back(event.target() ? "alive" : "gone"); });

    inner->dispatchEvent(Event("e", true));
    EXPECT_THAT(heard, ElementsAre("gone"));
}

TEST_F(Events, AFailingListenerIsReportedAndTheNextStillHears) {
    // An exception from a listener goes to this handler and does not reach the caller of
    // dispatchEvent, so the report stands in the list before the next listener's word.
    setEscapedErrorHandler([this](const std::exception& error) { heard.emplace_back(error.what()); });
    inner->addEventListener("e", [] { throw std::runtime_error("broken"); });
    inner->addEventListener("e", noting("next"));
    inner->dispatchEvent(Event("e"));
    EXPECT_THAT(heard, ElementsAre("broken", "next"));
}

} // namespace
} // namespace rampiro
