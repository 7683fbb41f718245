/*
 * Checks that a notice in front of a section only delays it, in a tablet's and a phone's layout.
 * The notices are put into the store before the game starts, each with its section's address as
 * its text. `readAndReturnTo` can therefore tell from the alert that the right notice came up, and
 * that going back leads to the section it had held up.
 */
#include "GameTest.hpp"
#include "com/project/Vars.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "platform/data/Json.hpp"

namespace rampiro {
namespace {

constexpr const char* CHART = R"({"status": {"result": "ok"}, "results": {"list": [
    {"position": 1, "nick": "Ada", "amount": 30000, "id": 7, "attributes": "11111", "rail": 1, "carId": 5}]}})";

class NoticeDetour : public GameTest, public testing::WithParamInterface<Edition> {
protected:
    // The layout is part of the host's options, so it has to be chosen before the base class
    // creates the host.
    NoticeDetour() : GameTest(Robot::hostFor(GetParam())) {}

    void startWithNoticesAt(std::initializer_list<const char*> addresses, const char* mode) {
        Json table;
        for (const char* address : addresses) {
            table[address] = {{"text", address},
                              {"mode", mode},
                              {"appearingType", "always"},
                              {"secondLineButtonText", "OK"}};
        }
        host.stores().texts["remoteNotices"] = writeJson({{"notices", table}});
        robot.start({.edition = GetParam()});
    }

    void readAndReturnTo(const std::string& address) {
        ASSERT_EQ(Vars::sectionNow, "alert") << address;
        EXPECT_EQ(robot.textOf("alert/text"), address);
        robot.back();
        ASSERT_EQ(Vars::sectionNow, address);
    }
};

TEST_P(NoticeDetour, AChallengeGoesOnAfterANoticeAtEveryStep) {
    // Both requests get the same chart, whose single row makes Ada the opponent with car 5.
    host.http().reply("chart/get", CHART);
    host.http().reply("search/id", CHART);
    startWithNoticesAt({"home", "playerOptions", "trackOptions", "selectGhost", "playGame", "result"},
                       "challengeMode");
    readAndReturnTo("home");
    robot.chooseMode(GameMode::Challenge);
    readAndReturnTo("playerOptions");
    robot.ahead();
    readAndReturnTo("trackOptions");
    robot.touchTrack(1);
    robot.ahead();
    readAndReturnTo("selectGhost");
    robot.tap("highscore/bestEverTimesPanel/table/playerNameText1");
    robot.ahead();
    readAndReturnTo("playGame");
    robot.race(Robot::builtInThrottles());
    readAndReturnTo("result");

    EXPECT_TRUE(robot.sees("playerOptions/player1Panel/playerData/laurel"));
    EXPECT_EQ(robot.textOf("aheadButton/secondLine"), "RETRY");
    // Player 2 has car 5 for this challenge alone; neither the stored data nor the last choice may
    // take it over.
    EXPECT_EQ(Vars::player(2).car, 5);
    EXPECT_FALSE(Vars::sharedObjectPlayersData[1].car) << "the opponent's car was nobody's choice here";
    EXPECT_EQ(Vars::player(2).lastCarSelectedByTheUser, 0);
}

TEST_P(NoticeDetour, ARaceLeftThroughANoticeDoesNotTickOnBehindTheMenus) {
    startWithNoticesAt({"playGame"}, "singlePlayerMode");
    robot.chooseMode(GameMode::SinglePlayer);
    robot.ahead();
    robot.touchTrack(1);
    robot.ahead();
    // This step is taken on the notice and leads home, so the race behind it has to stop as well.
    robot.ahead();
    EXPECT_EQ(Vars::sectionNow, "home");
    EXPECT_EQ(SlotCarsRaceManager::instance().raceStatus(), RaceStatus::RACE_STOPPED);
}

INSTANTIATE_TEST_SUITE_P(Layouts, NoticeDetour, testing::Values(Edition::AndroidTablet, Edition::IosPhone),
                         [](const auto& run) { return run.index == 0 ? "tablet" : "phone"; });

} // namespace
} // namespace rampiro
