/*
 * Checks the buttons: captions by screen and language, links that replace a move, the pressed
 * look, and track panels. The ahead and back buttons are single objects shared by the screens, so
 * the caption tests hand them one screen address after another. The remaining tests press buttons
 * through the robot, raw finger input or the host, and read the resulting section, opened pages or
 * chosen track.
 */
#include "../ScreenTest.hpp"
#include "com/project/assets/TrackPanel.hpp"
#include "com/project/buttons/AheadButton.hpp"
#include "com/project/buttons/BackButton.hpp"

namespace rampiro {
namespace {

using Buttons = ScreenTest;

class ItalianButtons : public ScreenTest {
protected:
    ItalianButtons() : ScreenTest(Edition::AndroidTablet, "it") {}
};

std::string captionsFor(SharedButton& button, std::string_view address) {
    // Setting the section rewrites both lines, so this must come before they are read. A caption
    // of one line leaves the first empty, which gives "/RETRY".
    button.setParentSection(address);
    return button.firstLine().text() + "/" + button.secondLine().text();
}

TEST_F(Buttons, TheSharedOnesAreCaptionedForTheirScreen) {
    const struct {
        std::string_view address;
        std::string ahead;
        std::string back;
        // The second line sits at 12 when it stands alone and at 17 when there is a line above it.
        double secondLineY;
    } cases[] = {
        {address::PLAYER_OPTIONS, "SELECT THE/TRACK", "GO/Back", 17},
        {address::TRACK_OPTIONS, "START THE/RACE", "GO/Back", 17},
        {address::READY_TO_START, "/RETRY", "/EXIT", 12},
        {address::ALERT, "/RETRY", "GO/Back", 12},
    };
    auto& aheadButton = part<AheadButton>("aheadButton");
    for (const auto& [address, ahead, back, secondLineY] : cases) {
        EXPECT_EQ(captionsFor(aheadButton, address), ahead);
        EXPECT_EQ(captionsFor(part<BackButton>("backButton"), address), back);
        EXPECT_EQ(aheadButton.secondLine().y(), secondLineY) << address;
    }
}

TEST_F(ItalianButtons, HaveCaptionsOfTheirOwn) {
    EXPECT_EQ(robot.textOf("home/challengeButton/text"), "Sfida Ghost");
    // The mode matters: in Challenge the track screen leads on to the choice of an opponent, where
    // the table above has the start of the race.
    robot.chooseMode(GameMode::Challenge);
    EXPECT_EQ(captionsFor(part<AheadButton>("aheadButton"), address::TRACK_OPTIONS), "SCEGLI UN/AVVERSARIO");
    EXPECT_EQ(captionsFor(part<BackButton>("backButton"), address::TRACK_OPTIONS), "TORNA/INDIETRO");
}

TEST_F(Buttons, ANoticesLinkOpensInPlaceOfTheMoveUnlessTheButtonIsRefused) {
    robot.chooseMode(GameMode::SinglePlayer);
    auto& button = part<AheadButton>("aheadButton");
    button.alertLink = "https://news.example";
    robot.ahead();
    // The link is still set, so the second press shows that a refused button opens nothing either:
    // the count stays at 1.
    button.setAlpha(REFUSED_ALPHA);
    robot.ahead();
    EXPECT_EQ(host.system().opened.size(), 1U);
    EXPECT_EQ(Vars::sectionNow, address::PLAYER_OPTIONS);
}

TEST_F(Buttons, LookPressedUnderAFingerAndDoNothingIfItSlidesOff) {
    const auto holdAndSlideOff = [this](const std::string& path) {
        const std::string before = Vars::sectionNow;
        const Rectangle bounds = robot.part(path).stageBounds();
        host.input().fingerDown(1, {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
        EXPECT_TRUE(robot.sees(path + "/over")) << path;
        // The finger leaves the button before it is lifted, so the release must neither count as a
        // tap nor leave the pressed look behind.
        host.input().fingerMove(1, {2, 2});
        host.input().fingerUp(1, {2, 2});
        EXPECT_FALSE(robot.sees(path + "/over")) << path;
        EXPECT_EQ(Vars::sectionNow, before) << path;
    };
    holdAndSlideOff("home/singlePlayerButton");
    robot.tap("home/settingsButton");
    holdAndSlideOff("settings/closeButton");
    robot.tap("settings/closeButton");
    robot.goToRace(1);
    robot.confirmAll();
    holdAndSlideOff("playGame/pauseButton");
    // An unchanged section alone does not prove that the race was not paused, so this part of the
    // screen has to be absent too.
    EXPECT_FALSE(robot.sees("playGame/readyToStart"));
}

TEST_F(Buttons, ATrackPanelChoosesItsTrackOnceEnabled) {
    // The test brings its own small layout, which must be added before the panel can be created by
    // name; the shape gives it an area to tap.
    host.library().addLayouts(Xml::parse(R"(<layouts><symbol name="TrackPanel">
        <shape width="100" height="100"/><text name="nameText"/></symbol></layouts>)"));
    const auto button = host.library().create<TrackPanel>("TrackPanel");
    button->trackId = 4;
    button->numberOfRails = 2;
    stage.addChild(button);

    // A new panel is disabled, so this tap leaves the track at 0.
    host.tap(*button);
    EXPECT_EQ(Vars::trackId, 0);
    button->setEnable(true);
    host.tap(*button);
    EXPECT_EQ(Vars::trackId, 4);
    EXPECT_EQ(Vars::trackNumberOfRails, 2);
}

} // namespace
} // namespace rampiro
