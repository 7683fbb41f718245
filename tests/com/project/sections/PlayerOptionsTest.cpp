/*
 * Follows the players' panels from the choice of mode to the result, which is shown in the same
 * panels. The robot taps and types, the slots in Vars hold who plays and under what name, and the
 * host's HTTP double gives prepared replies and keeps the requests for counting. A reply therefore
 * has to be set before the step that asks for it.
 */
#include "../ScreenTest.hpp"
#include "com/project/events/ProjectEvent.hpp"
#include "com/project/slot_car_racing/cars/Car.hpp"

namespace rampiro {
namespace {

using testing::HasSubstr;
using PlayersScreen = ScreenTest;

const std::string NAME_CHECK = "/nick/exist.aspx";

// Lists the active ids in slot order, so "124" means that player 3 is out.
std::string activeSlots() {
    std::string ids;
    for (const PlayerSlot& slot : Vars::players) {
        ids += slot.active ? std::to_string(slot.id) : "";
    }
    return ids;
}

TEST_F(PlayersScreen, OnlyTheMultiPlayerModeLetsOthersIn) {
    // Each lonely mode is entered after players 2 and 4 were let in, so it has to put them out
    // itself. The second pass also shows that player 4 does not come back with the multi-player
    // mode.
    for (const GameMode lonely : {GameMode::SinglePlayer, GameMode::Challenge}) {
        robot.chooseMode(GameMode::MultiPlayer);
        EXPECT_EQ(activeSlots(), "12");
        EXPECT_FALSE(robot.sees(panel(2, "enablePlayerButton")));
        robot.tap(panel(4, "enablePlayerButton"));
        EXPECT_EQ(activeSlots(), "124");
        EXPECT_EQ(robot.textOf(panel(4, "enablePlayerButton/playerText")), "Disable Player");
        robot.back();

        robot.chooseMode(lonely);
        EXPECT_EQ(activeSlots(), "1");
        EXPECT_FALSE(robot.sees("playerOptions/player2Panel"));
        robot.back();
    }
}

TEST_F(PlayersScreen, AnOpponentsNameNeverBecomesALocalPlayers) {
    // Choosing a ghost writes its name into slot 2, the one that a second local player uses.
    // Entering the multi-player mode must replace it, yet keep a name typed there, such as "Bo".
    robot.part("home").dispatchEvent(
        ProjectEvent(ProjectEvent::Ghost{"Stranger", 30000, "17"}, ProjectEvent::GHOST_SELECTED));
    ASSERT_EQ(Vars::player(2).name, "Stranger");

    robot.chooseMode(GameMode::MultiPlayer);
    EXPECT_EQ(robot.textOf(block(2, "playerNameText")), "Player 2");

    robot.type(block(2, "playerNameText"), "Bo");
    robot.back();
    robot.chooseMode(GameMode::MultiPlayer);
    EXPECT_EQ(Vars::player(2).name, "Bo");
}

TEST_F(PlayersScreen, AnEmptiedNameRacesUnderTheDefaultOne) {
    robot.chooseMode(GameMode::SinglePlayer);
    robot.type(block(1, "playerNameText"), "");
    robot.back();
    robot.goToRace(4);
    EXPECT_EQ(robot.textOf("playGame/readyToStart/player1Panel/playerData/playerNameText"), "Player 1");
    robot.race(Robot::builtInThrottles());
    EXPECT_EQ(robot.textOf(block(1, "resultNameText")), "Player 1");
    // The default name is only put in for display; the stored one stays empty.
    EXPECT_EQ(Vars::player(1).name, "");
}

TEST_F(PlayersScreen, ChecksEachTypedNameOnceAndTellsTheOutcome) {
    // The cases run in order and build on each other: callsSoFar is a running total. The second
    // "Anna" leaves it at 1, so a repeated name is not asked for again, and a reply that cannot be
    // parsed leaves the waiting text in place.
    const struct {
        std::string name;
        std::string reply;
        std::size_t callsSoFar;
        std::string hint;
    } cases[] = {
        {"Player One", "", 0, "Enter your name if you want to enter the rank."},
        {"Anna", R"({"status":{"result":"ok"}})", 1,
         "This name already exists, if it isn't yours change it."},
        {"Anna", "", 1, ""},
        {"Anita", R"({"status":{"result":"ko"}})", 2, ""},
        {"Ann", "no JSON", 3, "Veryfing the name..."},
    };
    robot.chooseMode(GameMode::SinglePlayer);
    for (const auto& [name, reply, callsSoFar, hint] : cases) {
        host.http().reply(NAME_CHECK, reply);
        robot.type(block(1, "playerNameText"), name);
        EXPECT_EQ(Vars::player(1).name, name);
        EXPECT_EQ(host.http().requestsTo(NAME_CHECK).size(), callsSoFar) << name;
        EXPECT_EQ(robot.textOf(block(1, "enterYourName")), hint) << name;
    }
    EXPECT_EQ(host.http().last(NAME_CHECK).fields, (FormVariables{{"nick", "Ann"}}));
}

TEST_F(PlayersScreen, TheResultCrownsTheWinnerAndReportsOnlyUndisturbedRaces) {
    host.http().reply("/start.aspx", R"({"status":{"result":"ok"},"results":{"token":"t"}})");
    robot.goToRace(4, 2);
    robot.confirmAll();
    robot.drive({{1, ""}, {2, ""}});
    // Overrides the order of arrival, so that player 2 has won however the drive went. This and
    // the two flags below must be set before time moves on, because the result is drawn up in that
    // span.
    Vars::lapsPassed[4] = {2, 1};
    Vars::player(1).carInstance->affectedByOpponents = false;
    Vars::player(2).carInstance->affectedByOpponents = true;
    host.advance(2500);

    ASSERT_EQ(Vars::sectionNow, address::RESULT);
    EXPECT_EQ(robot.textOf(block(1, "resultPositionText")), "2nd");
    EXPECT_EQ(robot.textOf(block(1, "resultTimeText")), Vars::getRaceTimeString(1));
    EXPECT_FALSE(robot.sees(block(1, "laurel")));
    EXPECT_TRUE(robot.sees(block(2, "laurel")));
    EXPECT_FALSE(robot.sees("playerOptions/player3Panel"));
    // One request for two finishers: player 2 was disturbed by an opponent and is not reported.
    EXPECT_EQ(host.http().requestsTo("/stop.aspx").size(), 1U);
    EXPECT_FALSE(Vars::player(1).timerId || Vars::player(2).timerId);

    robot.tap("twitterButton");
    robot.tap("facebookButton");
    ASSERT_EQ(host.system().opened.size(), 2U);
    EXPECT_THAT(host.system().opened[0].url, HasSubstr("/home?status=Playing"));
    EXPECT_THAT(host.system().opened[1].url, HasSubstr("/sharer.php?u="));
}

} // namespace
} // namespace rampiro
