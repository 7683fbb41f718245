/*
 * Feeds fingers, mouse, keys and throttle keys into the runtime's input and checks which events
 * reach which display object. The fixture builds a screen with two squares and a text field, and
 * listenTo records at the stage the type of an event and the name of its target. Taking the record
 * with heard() also empties it, so a check sees just what came after the one before. Input sent
 * before listenTo is left out of the record.
 */
#include "platform/core/Runtime.hpp"
#include "support/HeadlessTest.hpp"

#include <gmock/gmock.h>

namespace rampiro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The squares are 100 wide and side by side, so x = 10 falls in the left one and x = 110 in the
// right one. The field starts at y = 100, below the left square.
constexpr Point ON_LEFT{10, 10};
constexpr Point ON_RIGHT{110, 10};
constexpr Point ON_FIELD{10, 110};

class Touching : public HeadlessTest {
protected:
    // The two large shapes cover the other parts but must not catch a touch, one being untouchable
    // and the other invisible. The right square is fully transparent and must still be hit.
    Touching() {
        Library::current().addLayouts(Xml::parse(R"(<layouts><symbol name="Screen">
            <group name="left"><shape width="100" height="100"/></group>
            <group name="right" x="100"><shape width="100" height="100" fillAlpha="0"/></group>
            <text name="field" y="100" input="true"/>
            <shape width="500" height="500" touchable="false"/>
            <shape width="500" height="500" visible="false"/></symbol></layouts>)"));
        screen = Library::current().create<Sprite>("Screen");
        stage.addChild(screen);
        stage.setName("stage");
        stage.reportsTouchPoints = true;
    }

    void listenTo(std::initializer_list<std::string_view> types) {
        for (const std::string_view type : types) {
            const auto note = [this](const Event& event) {
                // The stage meets an event either on the way down or as its target. Skipping the
                // way up keeps a bubbling event from being noted twice, and listening in the
                // capture phase also catches events that do not bubble. Events aimed at the screen
                // itself are left out.
                const bool atStage = event.phase() == Event::Phase::Target;
                if (event.target() != screen.get() && (atStage || event.phase() == Event::Phase::Capture)) {
                    _heard.push_back(event.type() + " " +
                                     dynamic_cast<DisplayObject*>(event.target())->name());
                }
            };
            stage.addEventListener(type, note, {.useCapture = true});
            stage.addEventListener(type, note);
        }
    }

    std::vector<std::string> heard() { return std::exchange(_heard, {}); }

    Input& input = Runtime::current().input();
    std::shared_ptr<Sprite> screen;

private:
    std::vector<std::string> _heard;
};

TEST_F(Touching, TheFirstFingerIsThePointerAndOthersAreOnlyTouches) {
    listenTo({"touchBegin", "touchEnd", "mouseDown", "mouseUp", "click", "rollOver", "rollOut"});
    input.fingerDown(7, ON_LEFT);
    EXPECT_THAT(heard(), ElementsAre("rollOver left", "touchBegin left", "mouseDown left"));
    // The first finger is still down, so this one gives touches but no mouse or roll events.
    input.fingerDown(8, ON_RIGHT);
    input.fingerUp(8, ON_RIGHT);
    EXPECT_THAT(heard(), ElementsAre("touchBegin right", "touchEnd right"));
    input.fingerUp(7, ON_LEFT);
    EXPECT_THAT(heard(), ElementsAre("touchEnd left", "mouseUp left", "click left", "rollOut left"));
}

TEST_F(Touching, AReleaseElsewhereIsNoClick) {
    listenTo({"mouseUp", "click", "rollOver", "rollOut", "mouseLeave"});
    input.mouseDown(ON_LEFT);
    // Moving on with the button held rolls out of the left square and over the right one. The
    // release then belongs to the right square, and no click follows because the press was on the
    // left.
    input.mouseMove(ON_RIGHT);
    input.mouseUp(ON_RIGHT);
    input.mouseLeave();
    EXPECT_THAT(heard(), ElementsAre("rollOver left", "rollOut left", "rollOver right", "mouseUp right",
                                     "rollOut right", "mouseLeave stage"));
}

TEST_F(Touching, ThrottleKeysAreFingersInTheirQuartersAndNeverThePointer) {
    listenTo({"mouseDown", "mouseUp", "mouseMove"});
    std::vector<std::pair<bool, bool>> rightAndBottom;
    stage.addEventListener(TouchEvent::TOUCH_BEGIN, [&](const TouchEvent& event) {
        rightAndBottom.emplace_back(event.stagePoint.x > stage.stageWidth() / 2,
                                    event.stagePoint.y > stage.stageHeight() / 2);
    });
    using enum Input::ThrottleKey;
    // Six presses give five touches, because BottomLeft is pressed again without being released.
    // Lone lands in the same quarter as BottomLeft: left half, lower half.
    for (const auto key : {BottomLeft, BottomLeft, BottomRight, TopLeft, TopRight, Lone}) {
        input.throttleKeyDown(key);
    }
    using testing::Pair;
    EXPECT_THAT(rightAndBottom, ElementsAre(Pair(false, true), Pair(true, true), Pair(false, false),
                                            Pair(true, false), Pair(false, true)));
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Touching, DeactivationLiftsEveryFingerWithoutPressingAnything) {
    input.fingerDown(1, ON_LEFT);
    input.throttleKeyDown(Input::ThrottleKey::Lone);
    // Listening starts after both presses, so the record holds just what deactivation causes.
    listenTo({"touchEnd", "mouseUp", "click", "deactivate"});
    input.setActive(false);
    // This finger was already lifted by the deactivation, so its late release adds nothing. Both
    // touches end at the stage and not on the square, which is why neither mouseUp nor click
    // appears.
    input.fingerUp(1, ON_LEFT);
    EXPECT_THAT(heard(), ElementsAre("touchEnd stage", "touchEnd stage", "deactivate stage"));
}

TEST_F(Touching, EveryWayOfEndingTheTypingClosesTheKeyboard) {
    listenTo({"focusIn", "focusOut", "softKeyboardDeactivate", "keyDown"});
    // Hiding the screen must stay the last way, since nothing shows it again and the field could
    // not be tapped afterwards. It also needs a frame to run before the typing ends.
    const std::function<void()> endings[] = {
        [&] { input.editKey(EditKey::Enter); },
        [&] { input.hardwareKey(HardwareKey::Back); },
        [&] { host.tap(ON_RIGHT); },
        [&] {
            screen->setVisible(false);
            host.runFrames(1);
        },
    };
    for (const auto& endTyping : endings) {
        host.tap(ON_FIELD);
        EXPECT_TRUE(input.isEditingText());
        endTyping();
        // Since keyDown is listened to as well, this also shows that Enter and Back are used up by
        // the typing and do not reach the game as keys.
        EXPECT_THAT(heard(), ElementsAre("focusIn field", "focusOut field", "softKeyboardDeactivate field"));
    }
}

TEST_F(Touching, ThrottleKeysRestWhileTyping) {
    host.tap(ON_FIELD);
    // Called after the tap, so that the tap's own touches are not recorded.
    listenTo({"touchBegin", "touchEnd"});
    input.throttleKeyDown(Input::ThrottleKey::Lone);
    input.throttleKeyUp(Input::ThrottleKey::Lone);
    EXPECT_THAT(heard(), IsEmpty());
}

} // namespace
} // namespace rampiro
