/*
 * Plays whole races on a simulated host, with a robot that taps, types and drives as a player
 * would. A test starts the game, walks the screens to a track, confirms at the grid and then
 * drives recorded throttles keyed by player number. What came of it is read back from the shown
 * texts, from the audio and from the state that Vars and the race manager keep for the whole
 * process. That state exists only after robot.start(), so checks and taps must follow it.
 */
#include "GameTest.hpp"
#include "com/project/Main.hpp"
#include "com/project/Vars.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "com/project/slot_car_racing/tracks/TrackView.hpp"
#include "support/TemporaryFolder.hpp"

namespace rampiro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Playing = GameTest;

// The player panels of the options screen also carry the result, so result texts are looked up
// under playerOptions even when the section is "result".
const std::string FIRST_PLAYER = "playerOptions/player1Panel/playerData/";
const std::string OVERLAY = "playGame/readyToStart";

SlotCarsRaceManager& race() {
    return SlotCarsRaceManager::instance();
}

/// The time of a race that follows its recording to the tick.
int timeOf(const std::string& throttle) {
    // A throttle string holds one character for a tick and ticks count from 0, so a string of 500
    // characters finishes on tick 499.
    return static_cast<int>(SlotCarsRaceManager::raceTimingOf(static_cast<int>(throttle.size()) - 1));
}

/// Every draw takes the last choice, which for a ghost is its slowest race.
void slowGhosts(headless::HeadlessHost& host) {
    host.runtime().setRandomSource([] { return 0.999; });
}

// Both runs are given the same data folder, and that is how the name, car, time and win of the
// first reach the second. Ghosts are slowed in both, so that the built-in throttle is sure of
// first place.
TEST(FirstRun, AWonRaceIsRememberedWithNameCarAndTimeAfterARestart) {
    const TemporaryFolder data;
    const headless::HeadlessOptions options{.dataFolder = data.path()};
    inRunOfItsOwn(options, [](auto& host, Robot& robot) {
        slowGhosts(host);
        robot.start();
        robot.chooseMode(GameMode::SinglePlayer);
        EXPECT_EQ(robot.textOf(FIRST_PLAYER + "playerNameText"), "Player 1");
        // A name with a letter outside ASCII has to survive typing, the result screen, storage and
        // loading.
        robot.type(FIRST_PLAYER + "playerNameText", "Zoë");
        robot.tap(FIRST_PLAYER + "carSelector/nextCarButton");
        robot.ahead();
        // The first step leads to the tracks. The second is refused, because no track has been
        // chosen.
        robot.ahead();
        EXPECT_EQ(Vars::sectionNow, "trackOptions") << "no track is chosen yet";
        // The first touch chooses the track and the second goes on to the race, in place of
        // ahead().
        robot.touchTrack(1);
        robot.touchTrack(1);

        const auto throttles = Robot::builtInThrottles();
        robot.race(throttles);
        EXPECT_EQ(Vars::sectionNow, "result");
        EXPECT_EQ(robot.textOf(FIRST_PLAYER + "resultNameText"), "Zoë");
        EXPECT_EQ(robot.textOf(FIRST_PLAYER + "resultPositionText"), "1st");
        EXPECT_EQ(robot.textOf(FIRST_PLAYER + "resultTimeText"),
                  Vars::convertRaceTiming(timeOf(throttles.at(1))));
        EXPECT_TRUE(robot.sees(FIRST_PLAYER + "laurel"));
    });
    inRunOfItsOwn(options, [](auto& host, Robot& robot) {
        slowGhosts(host);
        robot.start();
        robot.goToRace(1);
        EXPECT_EQ(Vars::player(1).name, "Zoë");
        EXPECT_EQ(Vars::player(1).car, 2);
        // This is a reference into the stored vector, so the checks after the next race see the
        // live record. It holds only while the vector keeps its elements in place.
        const StoredPlayer& record = Vars::sharedObjectPlayersData.front();
        const int best = timeOf(Robot::builtInThrottles().at(1));
        // Track 1 has index 0. Only the four-lap time is set, since no eight-lap race was driven.
        EXPECT_EQ(record.trackTimes[0], (TrackTimes{best, TrackTimes::NONE}));
        EXPECT_EQ(record.wins, 1);

        // An empty throttle never moves the car, so the player comes last of four. Neither the
        // best time nor the count of wins may change.
        robot.race({{1, ""}});
        EXPECT_EQ(robot.textOf(FIRST_PLAYER + "resultPositionText"), "4th");
        EXPECT_EQ(record.trackTimes[0].fourLaps, best);
        EXPECT_EQ(record.wins, 1);
    });
}

// Touching the locked ninth track must leave the choice at 0, meaning none. After the race on the
// third track, back() returns to the track screen, where the same touch now succeeds and the
// notice is gone.
TEST_F(Playing, AGoodTimeOnTheThirdTrackUnlocksTheNinth) {
    robot.start();
    robot.chooseMode(GameMode::SinglePlayer);
    robot.ahead();
    robot.touchTrack(9);
    EXPECT_EQ(Vars::trackId, 0);
    EXPECT_THAT(robot.textOf("trackOptions/blockedText3"), HasSubstr("Secret Tunnel"));

    robot.touchTrack(3);
    robot.ahead();
    robot.race(Robot::builtInThrottles());
    robot.back();
    robot.touchTrack(9);
    EXPECT_EQ(Vars::trackId, 9);
    EXPECT_FALSE(robot.sees("trackOptions/blockedText3"));
}

TEST_F(Playing, FourFingersDriveFourCarsAndOnlyTheirOwn) {
    robot.start();
    robot.goToRace(1, 4);
    robot.confirmAll();
    for (int driver = 1; driver <= 4; ++driver) {
        // These 210 frames pass with no finger down. For the first driver they outlast the
        // countdown. For the later ones they let the previous car come to rest, as the check wants
        // no speed from the other three.
        host.runFrames(6 * 35);
        // The string is far longer than the 10 ticks driven, so the throttle cannot run out before
        // the speeds are compared.
        robot.drive({{driver, std::string(9999, '1')}}, 10);
        for (const PlayerSlot& player : Vars::players) {
            EXPECT_EQ(player.carInstance->speed() > 0, player.id == driver) << player.id;
        }
    }

    robot.tap("playGame/pauseButton");
    robot.tap(OVERLAY + "/buttons/retryButton");
    robot.race(Robot::builtInThrottles());
    std::vector<std::string> places;
    for (int id = 1; id <= 4; ++id) {
        const std::string place =
            "playerOptions/player" + std::to_string(id) + "Panel/playerData/resultPositionText";
        EXPECT_TRUE(robot.sees(place));
        places.push_back(robot.textOf(place));
    }
    // Who wins does not matter here, only that the four places are given out without a gap or a
    // tie.
    EXPECT_THAT(places, testing::UnorderedElementsAre("1st", "2nd", "3rd", "4th"));
    // A race among four players adds no win to the first record.
    EXPECT_EQ(Vars::sharedObjectPlayersData.front().wins, 0);
}

TEST_F(Playing, APauseHoldsTheRaceAndARetryStartsItAfresh) {
    robot.start();
    robot.goToRace(4);
    const auto throttles = Robot::builtInThrottles();
    robot.confirmAll();
    // Stops after 525 ticks, in the middle of the race, so that there is progress to hold and
    // later to discard.
    robot.drive(throttles, 15 * 35);
    EXPECT_THAT(host.audio().playingNames(), Contains(HasSubstr("RaceMusic")));

    robot.tap("playGame/pauseButton");
    const int tick = race().framePassedFromStart;
    host.advance(5000);
    EXPECT_EQ(race().framePassedFromStart, tick);
    EXPECT_THAT(host.audio().playingNames(), testing::IsEmpty());
    // Confirming resumes at once, without a new countdown: three frames later the tick has grown
    // by exactly three.
    robot.confirmAll();
    host.runFrames(3);
    EXPECT_EQ(race().framePassedFromStart, tick + 3);

    robot.tap("playGame/pauseButton");
    robot.tap(OVERLAY + "/buttons/retryButton");
    EXPECT_FALSE(robot.sees(OVERLAY)) << "a lone player need not confirm again";
    EXPECT_EQ(Vars::getPlayerRank(1), 0);
    robot.drive(throttles);
    // The replay must equal the whole throttle. Had the retry kept inputs from the first 525
    // ticks, they would stand in front of it.
    EXPECT_EQ(Vars::player(1).carInstance->replay, throttles.at(1));
}

TEST_F(Playing, LeavingAfterTheFinishWithdrawsTheResultButAPauseDoesNot) {
    robot.start();
    robot.goToRace(4);
    // Pauses between the finish and the result screen, which follows the finish after a delay.
    // Both halves of the test depend on catching this gap.
    const auto finishThenPause = [this] {
        robot.confirmAll();
        robot.drive(Robot::builtInThrottles());
        robot.tap("playGame/pauseButton");
    };
    finishThenPause();
    robot.tap(OVERLAY + "/buttons/endRaceButton");
    // Long enough for the result to have appeared if leaving had not cancelled it. The second half
    // waits just as long and does see it.
    host.advance(5000);
    EXPECT_EQ(Vars::sectionNow, "trackOptions");
    EXPECT_EQ(race().raceStatus(), RaceStatus::RACE_STOPPED);

    // The track is still chosen, so one step leads back to the grid.
    robot.ahead();
    finishThenPause();
    host.advance(5000);
    EXPECT_EQ(Vars::sectionNow, "result");
    EXPECT_THAT(host.audio().playingNames(), ElementsAre("MenuSound"));
}

// A track chosen by a lone player must not be kept for more players than it has rails. Track 4 has
// two, so with the third player enabled the way on is barred. The second tap on the same button
// takes that player out again, and the race can be run.
TEST_F(Playing, NoPlayerIsLeftWithoutARail) {
    robot.start();
    robot.goToRace(1);
    robot.tap(OVERLAY + "/buttons/endRaceButton");
    robot.touchTrack(4);
    robot.back();
    robot.back();

    robot.chooseMode(GameMode::MultiPlayer);
    robot.tap("playerOptions/player3Panel/enablePlayerButton");
    robot.ahead();
    robot.ahead();
    ASSERT_EQ(Vars::trackNumberOfRails, 2);
    EXPECT_EQ(Vars::sectionNow, "trackOptions");

    robot.back();
    robot.tap("playerOptions/player3Panel/enablePlayerButton");
    robot.ahead();
    robot.ahead();
    robot.race(Robot::builtInThrottles());
    EXPECT_EQ(Vars::sectionNow, "result");
}

TEST_F(Playing, ALapShowsThePlaceForTwoSeconds) {
    slowGhosts(host);
    robot.start();
    robot.tap("home/settingsButton");
    // Switches the race to eight laps, as the text checked below shows.
    robot.tap("settings/lapsPanel");
    robot.tap("settings/closeButton");
    robot.goToRace(4);
    robot.confirmAll();
    const auto throttles = Robot::builtInThrottles();
    // Drives a single tick at a time, so the loop ends on the very tick that fills the entry and
    // the text has only just appeared.
    while (Vars::lapsPassed[3].empty()) {
        robot.drive(throttles, 1);
    }
    // Lap texts belong to rails, not to players, so the player's input rail picks the right one.
    const TextField& text =
        *race().trackController()->view.lapText(Vars::player(1).slotCarsRaceSnapshot->inputRail);
    EXPECT_EQ(text.text(), "1st, 3/8 laps");
    EXPECT_TRUE(text.isShowing());
    // Slightly more than the two seconds that the text may stay.
    host.advance(2100);
    EXPECT_FALSE(text.isShowing());
}

class OnThePhone : public GameTest {
protected:
    OnThePhone() : GameTest(Robot::hostFor(Edition::IosPhone, "it-IT")) {}
};

TEST_F(OnThePhone, TwoItaliansRaceRetryAndLeaveByTheSharedButtons) {
    // The edition given here has to match the one the host was made for in the constructor.
    robot.start({.edition = Edition::IosPhone});
    EXPECT_EQ(robot.textOf("home/singlePlayerButton/text"), "Singolo Giocatore");
    robot.goToRace(6, 2);
    EXPECT_EQ(robot.textOf(OVERLAY + "/player2Panel/playerData/playerNameText"), "Giocatore 2");
    // The track reaches into the corner of the stage.
    EXPECT_EQ(robot.part("playGame/trackContainer").stageBounds().contains({1, 1}), true);
    robot.confirmAll();
    // Lets the race get under way, so that tick 0 after the retry proves a reset.
    host.advance(6000);

    robot.tap("playGame/pauseButton");
    EXPECT_EQ(robot.textOf("aheadButton/secondLine"), "RIPROVA");
    // While paused, this edition uses the shared ahead and back buttons for retry and leave, in
    // place of buttons on the overlay.
    robot.ahead();
    EXPECT_EQ(race().framePassedFromStart, 0);
    robot.race(Robot::builtInThrottles());
    EXPECT_EQ(robot.textOf("playerOptions/titleText"), "Arrivo");

    robot.ahead();
    EXPECT_EQ(robot.textOf("backButton/secondLine"), "ESCI");
    robot.back();
    EXPECT_EQ(Vars::sectionNow, "trackOptions");
}

} // namespace
} // namespace rampiro
