/*
 * Drives a button dispatcher with simulated mouse input and a clock moved by hand, then checks
 * which events come out and in which order. The fixture gathers the event names in one string, and
 * heard() hands it over and empties it, so each expectation covers only what came since the last.
 * A test that needs the dispatcher calls attach() first; that ends with a move onto the button, so
 * the first name noted is RollOver.
 */
#include "framework/display/SpriteOverWait.hpp"
#include "platform/display/Shape.hpp"
#include "support/HeadlessTest.hpp"

#include <utility>

namespace rampiro {
namespace {

// The shape spans 0 to 100 on both axes, so 50 lies inside it and 500 outside.
constexpr Point ON{50, 50};
constexpr Point OFF{500, 500};

class Button : public HeadlessTest {
protected:
    /// A button at the top left whose events are noted.
    void attach(const ButtonSettings& settings = {}) {
        item->addChild(std::make_shared<Shape>(Size{100, 100}, 0));
        stage.addChild(item);
        dispatcher.emplace(*item, settings);
        // Cuts as many characters as "buttonDispatcher" has from the front of the type, so a type
        // shorter than that would throw.
        dispatcher->registerForAllListeners([this](const ButtonEvent& event) {
            _heard += (_heard.empty() ? "" : " ") +
                      event.type().substr(std::string_view("buttonDispatcher").size());
        });
        mouse.mouseMove(ON);
    }

    std::string heard() { return std::exchange(_heard, {}); }

    Input& mouse = host.input();
    std::shared_ptr<SpriteExtended> item = std::make_shared<SpriteExtended>();
    std::optional<ButtonDispatcher> dispatcher;

private:
    std::string _heard;
};

TEST_F(Button, ATapAndEveryLaterReleaseAreAlsoReleasesOutside) {
    attach();
    mouse.mouseDown(ON);
    mouse.mouseMove({60, 50});
    // Repeating the same position adds no second MouseMove.
    mouse.mouseMove({60, 50});
    // Short enough that no LongDown is noted; the next test hears one within 510.
    host.advance(390);
    mouse.mouseUp({60, 50});
    host.advance(1000);
    EXPECT_EQ(heard(), "RollOver MouseDown MouseMove MouseUp MouseUpOutside RollOut");

    mouse.mouseMove(OFF);
    mouse.mouseDown(OFF);
    mouse.mouseUp(OFF);
    // Moving away is silent because RollOut was already noted while the pointer stood at 60, 50. A
    // press and release elsewhere still counts as a release outside.
    EXPECT_EQ(heard(), "MouseUpOutside");
    mouse.mouseLeave();
    EXPECT_EQ(heard(), "RollOut MouseLeave MouseUpOutside");
}

TEST_F(Button, ALongPressRepeatsUntilThePointerSlidesOff) {
    attach();
    mouse.mouseDown(ON);
    host.advance(510);
    EXPECT_EQ(heard(), "RollOver MouseDown LongDown KeepDown KeepDown");
    // Sliding off ends the long press for good: coming back with the mouse button still down
    // brings a RollOver but no further KeepDown.
    mouse.mouseMove(OFF);
    mouse.mouseMove(ON);
    host.advance(1000);
    EXPECT_EQ(heard(), "RollOut RollOver");
}

TEST_F(Button, KeepsItsFirstSettingsAndFallsSilentWhenItsItemIsCleared) {
    attach({.releaseOutsideOnMouseLeave = false});
    const ButtonDispatcher second(*item);
    // An item has one dispatcher. The second gets no item, and the settings of the first stay in
    // force, which is why no MouseUpOutside follows the MouseLeave below.
    EXPECT_EQ(second.itemToControl(), nullptr);
    mouse.mouseMove(OFF);
    mouse.mouseLeave();
    EXPECT_EQ(heard(), "RollOver RollOut RollOut MouseLeave");

    mouse.mouseDown(ON);
    // The item is cleared in the middle of a press, when a LongDown and a MouseUp would still be
    // due. The listeners are added after the clearing, so they would hear either one.
    item->clear();
    bool announced = false;
    for (const auto type : {ButtonEvent::LONG_DOWN, ButtonEvent::MOUSE_UP, ButtonEvent::MOUSE_UP_OUTSIDE}) {
        item->addEventListener(type, [&] { announced = true; });
    }
    host.advance(1000);
    mouse.mouseUp(ON);
    EXPECT_FALSE(announced);
    EXPECT_EQ(ButtonDispatcher::getInstance(*item), nullptr);
    EXPECT_TRUE(item->mouseChildren());
}

TEST_F(Button, MayBeDestroyedByItsOwnListener) {
    attach();
    // Destroys the dispatcher while it is still announcing the press. The event being sent is
    // noted, and no LongDown follows.
    item->addEventListener(ButtonEvent::MOUSE_DOWN, [this] { dispatcher.reset(); });
    mouse.mouseDown(ON);
    host.advance(1000);
    EXPECT_EQ(heard(), "RollOver MouseDown");
}

// Counts the starts of the roll-out animation and makes the completion call public, so that a test
// decides when the roll-over animation ends.
class AnimatedButton : public SpriteOverWait {
public:
    using SpriteOverWait::rollOverAnimationComplete;

    int rollOuts = 0;

private:
    void startRolloutAnimation() override { ++rollOuts; }
};

TEST_F(Button, ARollOutWaitsForTheRollOverAnimationAndANewRollOverDropsIt) {
    AnimatedButton button;
    const auto roll = [&](std::string_view type) { button.dispatchEvent(ButtonEvent(type)); };
    roll(ButtonEvent::ROLL_OVER);
    roll(ButtonEvent::ROLL_OUT);
    EXPECT_EQ(button.rollOuts, 0);
    button.rollOverAnimationComplete();
    EXPECT_EQ(button.rollOuts, 1);

    roll(ButtonEvent::ROLL_OVER);
    roll(ButtonEvent::ROLL_OUT);
    // This RollOver cancels the RollOut that was waiting, so completing the animation starts
    // nothing. The RollOut sent while blocked starts nothing either, and the count stays at 1.
    roll(ButtonEvent::ROLL_OVER);
    button.rollOverAnimationComplete();
    button.blocked = true;
    roll(ButtonEvent::ROLL_OUT);
    EXPECT_EQ(button.rollOuts, 1);
}

} // namespace
} // namespace rampiro
