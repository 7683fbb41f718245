/*
 * Opens the real desktop host on a virtual screen, sends it mouse, keyboard and window commands,
 * and checks both the stage and the pixels. Input arrives asynchronously, so the tests let the
 * host work until an expected state shows, with a time limit. The fixture's touch listeners keep
 * the fingers now on the stage, with their places, for the tests to compare. The last test needs
 * no window and checks how environment variables choose languages and the data folder.
 */
#include "hosts/desktop/DesktopHost.hpp"
#include "hosts/desktop/Environment.hpp"
#include "platform/display/Shape.hpp"
#include "support/VirtualScreen.hpp"

#include <SDL.h>
#include <gmock/gmock.h>

namespace rampiro {
namespace {

constexpr Color BLUE = 0x0000FF;
constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;

/// A stage of 400 x 300 in a window of 1000 x 600: twice the size, with a bar of 100 on either side.
class RealWindow : public testing::Test {
protected:
    RealWindow() {
        stage.reportsTouchPoints = true;
        stage.addChild(std::make_shared<Shape>(stage.size(), BLUE));
        for (const auto type : {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END}) {
            stage.addEventListener(type, [this, type](const TouchEvent& touch) {
                if (type == TouchEvent::TOUCH_BEGIN) {
                    fingers[touch.touchPointID] = touch.stagePoint;
                } else {
                    fingers.erase(touch.touchPointID);
                }
            });
        }
        screen.act("search --sync --onlyvisible --name Test windowsize %1 1000 600 windowmove %1 0 0 "
                   "windowfocus %1");
        // The stage fills columns 100 to 899, so blue at both ends shows that the new size has
        // been drawn. A constructor cannot use ASSERT_TRUE, which returns from the function.
        EXPECT_TRUE(runUntil([&] {
            return screen.pixelAt({100, 0}) == BLUE && screen.pixelAt({899, 599}) == BLUE;
        }));
    }

    // Checks the condition before the first wait and once more at the end, so the result is right
    // even when the limit ends the loop.
    bool runUntil(const std::function<bool()>& condition) {
        for (const double limit = host.runtime().now() + 15'000;
             !condition() && host.runtime().now() < limit;) {
            host.wait();
            host.work();
        }
        return condition();
    }

    // The screen comes first because the host opens its window on it, and the host comes before
    // the stage reference taken from it.
    VirtualScreen screen{{1000, 600}};
    TemporaryFolder data;
    desktop::DesktopHost host{{"Test", [](Size) { return Size{400, 300}; }, data.path()}};
    Stage& stage = host.runtime().stage();
    std::map<int, Point> fingers;
};

TEST_F(RealWindow, AClickAndTypingChangeThePixels) {
    host.runtime().library().addLayouts(Xml::parse(R"(<layouts><symbol name="Form">
        <text name="name" x="100" y="100" width="250" height="80" size="60" bold="true" color="#00FF00" input="true"/>
    </symbol></layouts>)"));
    const auto form = host.runtime().library().create<Sprite>("Form");
    stage.addChild(form);
    const auto& field = dynamic_cast<TextField&>(form->getChildAt(0));
    // The red square tells the test, through the screen itself, that Return has ended the input
    // and the letters can be examined.
    stage.addEventListener(Event::SOFT_KEYBOARD_DEACTIVATE, [&] {
        stage.addChild(std::make_shared<Shape>(Size{10, 10}, RED));
    });

    // Screen (310, 210) is stage ((310 - 100) / 2, 210 / 2) = (105, 105), just inside the field,
    // which begins at (100, 100).
    screen.act("mousemove 310 210 click 1");
    // The focus shows that the click arrived, and the empty map that the button was released
    // again.
    ASSERT_TRUE(runUntil([&] { return stage.focus() == &field && fingers.empty(); }));
    EXPECT_EQ(stage.pointer(), (Point{105, 105}));
    screen.act("key H q space x BackSpace z Return");
    // The square of 10 x 10 covers screen columns 100 to 119 and rows 0 to 19, so this is its last
    // pixel and (120, 20) below is blue again.
    ASSERT_TRUE(runUntil([&] { return screen.pixelAt({119, 19}) == RED; }));

    EXPECT_EQ(field.text(), "Hq z");
    EXPECT_EQ(screen.pixelAt({318, 280}), GREEN) << "the left stem of the H";
    EXPECT_EQ(screen.pixelAt({340, 240}), BLUE) << "between its stems";
    EXPECT_EQ(screen.pixelAt({120, 20}), BLUE);
    // Columns 99 and 900 are the nearest ones of the two bars, which stay black.
    EXPECT_EQ(screen.pixelAt({99, 300}), 0);
    EXPECT_EQ(screen.pixelAt({900, 300}), 0);
}

TEST_F(RealWindow, FourKeysAreFourFingersUntilTheFocusIsLost) {
    std::vector<HardwareKey> keys;
    stage.addEventListener(KeyboardEvent::KEY_DOWN,
                           [&](const KeyboardEvent& event) { keys.push_back(event.key); });
    // The four letters are held down, not typed. With no text field in focus they act as fingers,
    // one in each quarter of the stage.
    screen.act("key Escape F1 F2 keydown q p z m");
    ASSERT_TRUE(runUntil([&] { return fingers.size() == 4; }));

    std::string quarters;
    // The map is sorted by touch point ID, so the string also checks that IDs rise in the order of
    // the keys.
    for (const auto& [id, point] : fingers) {
        quarters += std::string(point.y < 150 ? "top " : "bottom ") + (point.x < 200 ? "left, " : "right, ");
    }
    EXPECT_EQ(quarters, "top left, top right, bottom left, bottom right, ");
    EXPECT_THAT(keys, testing::ElementsAre(HardwareKey::Back, HardwareKey::Menu, HardwareKey::Search));

    screen.act("keyup p");
    ASSERT_TRUE(runUntil([&] { return fingers.size() == 3; }));
    // Hiding the window takes the focus away while three keys are still down, so their fingers
    // must be lifted without a key release.
    screen.act("search --name Test windowunmap %1");
    EXPECT_TRUE(runUntil([&] { return fingers.empty(); }));
}

TEST_F(RealWindow, RealFingersAreTouchPointsAndClosingEndsTheRun) {
    SDL_Event first{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5, .y = 0.25}};
    SDL_Event onABar{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 8, .x = 0.0625, .y = 0.5}};
    SDL_Event close{.type = SDL_QUIT};
    for (SDL_Event* event : {&first, &onABar, &close}) {
        SDL_PushEvent(event);
    }
    // The events are already queued, so run handles both fingers, meets the quit event and
    // returns.
    EXPECT_EQ(host.run(), 0);
    // The first finger is at 0.5 * 1000 = 500, which is stage (500 - 100) / 2 = 200. The second,
    // at 62.5, lies on the left bar and is moved to the stage's edge, 0. SDL's fingers 7 and 8
    // become touch points 1 and 2, and the pointer stays with the first.
    EXPECT_EQ(fingers, (std::map<int, Point>{{1, {200, 75}}, {2, {0, 150}}}));
    EXPECT_EQ(stage.pointer(), (Point{200, 75}));
}

TEST(Environment, LanguagesAndTheDataFolderFollowTheVariables) {
    // Variables of the machine would change the results. The environment stays cleared for the
    // rest of this process.
    clearenv();
    setenv("LANG", "C.UTF-8", 1);
    EXPECT_THAT(desktop::preferredLanguages(), testing::ElementsAre("en"));
    setenv("LC_MESSAGES", "it_IT.UTF-8@euro", 1);
    EXPECT_THAT(desktop::preferredLanguages(), testing::ElementsAre("it-IT"));
    setenv("LANGUAGE", "de_CH:fr", 1);
    // LANGUAGE is a list that goes before LC_MESSAGES, which in turn hides LANG.
    EXPECT_THAT(desktop::preferredLanguages(), testing::ElementsAre("de-CH", "fr", "it-IT"));

    EXPECT_THROW(desktop::defaultDataFolder(), std::runtime_error);
    setenv("HOME", "/home/ada", 1);
    // A relative XDG_DATA_HOME is passed over in favour of HOME.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(desktop::defaultDataFolder(), "/home/ada/.local/share/rampiro");
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(desktop::defaultDataFolder(), "/data/rampiro");
}

} // namespace
} // namespace rampiro
