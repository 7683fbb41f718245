/*
 * Checks how a track is chosen and when the choice leads on to the race. A touch sets
 * Vars::trackId, which is 0 while nothing is chosen, and the ahead button shows by its alpha
 * whether the choice may be started. That depends on the unlocks, on the number of players and on
 * the page in view, so the tests leave the screen and return with one of these changed.
 */
#include "../ScreenTest.hpp"
#include "com/project/buttons/MultiIOButton.hpp"
#include "com/project/events/ProjectEvent.hpp"

namespace rampiro {
namespace {

/// On a stage larger than the design, where the screen's coordinates are not the stage's.
class TrackScreen : public ScreenTest {
protected:
    // Serves one to three players: two are in by default, and the third joins by a tap.
    void enter(int players) {
        robot.chooseMode(players == 1 ? GameMode::SinglePlayer : GameMode::MultiPlayer);
        if (players == 3) {
            robot.tap(panel(3, "enablePlayerButton"));
        }
        robot.ahead();
    }

    double aheadAlpha() const { return robot.part("aheadButton").alpha(); }
};

TEST_F(TrackScreen, ATouchMarksATrackAndASecondOneStartsIt) {
    enter(1);
    robot.ahead();
    robot.tap(Point{5, 5});
    EXPECT_EQ(Vars::trackId, 0);
    EXPECT_EQ(aheadAlpha(), REFUSED_ALPHA);

    // No track comes twice in a row, so none of these touches starts a race. Track 5 is last so
    // that the touch below is its second.
    for (const int trackId : {1, 6, 17, 5}) {
        robot.touchTrack(trackId);
        EXPECT_EQ(Vars::trackId, trackId);
    }
    EXPECT_EQ(aheadAlpha(), 1);
    EXPECT_EQ(Vars::sectionNow, address::TRACK_OPTIONS);
    robot.touchTrack(5);
    EXPECT_EQ(Vars::sectionNow, address::PLAY_GAME);
}

TEST_F(TrackScreen, RefusesLockedTracksAndThoseWithTooFewRails) {
    enter(3);
    robot.touchTrack(4);
    EXPECT_EQ(robot.part("trackOptions/nameText4").alpha(), REFUSED_ALPHA);
    robot.touchTrack(11);
    EXPECT_THAT(robot.textOf("trackOptions/blockedText5"), testing::HasSubstr("4 races"));
    EXPECT_EQ(Vars::trackId, 0);

    // The fourth win counts at the next touch, without entering the screen again.
    Vars::sharedObjectPlayersData[0].wins = 4;
    robot.touchTrack(11);
    EXPECT_FALSE(robot.sees("trackOptions/blockedText5"));
    EXPECT_EQ(Vars::trackId, 11);
}

TEST_F(TrackScreen, KeepsMarkingATrackChosenForFewerPlayersButLeadsOnOnlyWhenAllFit) {
    enter(1);
    robot.touchTrack(4);
    robot.back();
    robot.back();
    enter(3);
    EXPECT_TRUE(robot.sees("trackOptions/selectedSprite"));
    EXPECT_EQ(robot.part("trackOptions/nameText4").alpha(), REFUSED_ALPHA);
    EXPECT_EQ(aheadAlpha(), REFUSED_ALPHA);
    // Sent past the dimmed button, to show that the screen itself refuses to go on.
    robot.part("trackOptions").dispatchEvent(ProjectEvent::ahead());
    EXPECT_EQ(Vars::sectionNow, address::TRACK_OPTIONS);

    robot.back();
    // The button is a switch: this second tap takes player 3 out, and the two who remain fit on
    // track 4.
    robot.tap(panel(3, "enablePlayerButton"));
    robot.ahead();
    EXPECT_EQ(aheadAlpha(), 1);
}

TEST_F(TrackScreen, ComesBackToItsPageAndLeadsOnOnlyWithTheChoiceInSight) {
    enter(1);
    robot.touchTrack(14);
    EXPECT_FALSE(robot.sees("trackOptions/nextPageButton"));
    robot.back();
    robot.ahead();
    EXPECT_TRUE(robot.sees("trackOptions/selectedSprite"));
    EXPECT_EQ(aheadAlpha(), 1);

    // Track 14 stays chosen but is out of sight. The page turned to is kept over the way back and
    // ahead, so the button must still refuse.
    robot.tap("trackOptions/prevPageButton");
    EXPECT_FALSE(robot.sees("trackOptions/selectedSprite"));
    robot.back();
    robot.ahead();
    EXPECT_EQ(aheadAlpha(), REFUSED_ALPHA);
}

TEST_F(TrackScreen, HearsNoTouchesInItsFirstMomentOrOnceItHasGone) {
    // Worked out beforehand, so that the touch can follow the opening of the screen at once. The
    // same point is tapped again after leaving, when the track screen must no longer hear it.
    const Point firstTrack = robot.part("trackOptions/nameText1").localToGlobal({100, 10});
    robot.chooseMode(GameMode::SinglePlayer);
    host.tap(robot.part("aheadButton"));
    host.tap(firstTrack);
    robot.back();
    robot.tap(firstTrack);
    EXPECT_EQ(Vars::trackId, 0);
}

} // namespace
} // namespace rampiro
