/*
 * Checks the home screen and the pop-ups opened from it. On the tablet a pop-up lies over the home
 * screen and closes at a touch outside; on the phone settings take its place and close by the back
 * button. The tests tap by path or by stage point and read the section and what is visible.
 */
#include "../ScreenTest.hpp"

namespace rampiro {
namespace {

using HomeScreen = ScreenTest;
using PhoneHomeScreen = PhoneScreenTest;

TEST_F(HomeScreen, StaysUnderAPopUpThatOnlyATouchOutsideCloses) {
    robot.tap("home/creditsButton");
    EXPECT_TRUE(robot.sees("home"));

    // A point inside the credits box, given in the box's own coordinates and turned into stage
    // ones for the tap.
    robot.tap(robot.part("credits").localToGlobal({280, 130}));
    EXPECT_EQ(Vars::sectionNow, address::CREDITS);
    robot.tap(Point{20, 300});
    EXPECT_EQ(Vars::sectionNow, address::HOME);
    EXPECT_FALSE(robot.sees("credits"));

    // With no pop-up left to close, the same touch changes nothing.
    robot.tap(Point{20, 300});
    EXPECT_EQ(Vars::sectionNow, address::HOME);
}

TEST_F(PhoneHomeScreen, GivesWayToSettingsThatTheBackButtonCloses) {
    robot.tap("home/settingsButton");
    EXPECT_FALSE(robot.sees("home"));
    EXPECT_EQ(robot.textOf("backButton/secondLine"), "EXIT");

    // The touch that closes a pop-up on the tablet has no effect here.
    robot.tap(Point{20, 300});
    EXPECT_EQ(Vars::sectionNow, address::SETTINGS);
    robot.back();
    EXPECT_TRUE(robot.sees("home"));
}

TEST_F(HomeScreen, SettingsSwitchBothWaysAndShowIt) {
    const std::pair<std::string, std::function<bool()>> switches[] = {
        {"settings/enableMusicButton", [] { return Vars::musicEnabled; }},
        {"settings/enableSoundsButton", [] { return Vars::soundsEnabled; }},
        {"settings/lapsPanel", [] { return Vars::laps != 8; }},
    };
    robot.tap("home/settingsButton");
    for (const auto& [button, onTheLeft] : switches) {
        // Each value is the state expected before the tap that follows, so a switch starts on the
        // left, goes right and back, and is left on the right.
        for (const bool left : {true, false, true}) {
            EXPECT_EQ(onTheLeft(), left) << button;
            EXPECT_EQ(robot.sees(button + "/sxPointer"), left) << button;
            EXPECT_EQ(robot.sees(button + "/dxPointer"), !left) << button;
            robot.tap(button);
        }
    }
}

TEST_F(HomeScreen, CreditsOpenTheConfiguredPages) {
    const GameOptions& options = GameOptions::current();
    const std::pair<std::string, std::string> links[] = {{"siteButton", options.studioUrl},
                                                         {"rampiroSiteButton", options.gamePageUrl},
                                                         {"twitterButton", options.studioTwitterUrl},
                                                         {"facebookButton", options.studioFacebookUrl}};
    robot.tap("home/creditsButton");
    for (const auto& [button, url] : links) {
        // Emptied for each link, so that the count of 1 and the first entry belong to this tap
        // alone.
        host.system().opened.clear();
        robot.tap("credits/" + button);
        ASSERT_EQ(host.system().opened.size(), 1U) << button;
        EXPECT_EQ(host.system().opened.front().url, url);
    }
}

} // namespace
} // namespace rampiro
