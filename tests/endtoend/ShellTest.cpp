/*
 * Exercises what surrounds the races: loading the main module, sizing and turning the stage,
 * finding the way back, music, stored records and the console. Most tests start the game through
 * the robot, then feed the simulated host with keys, fingers, focus changes or time and compare
 * screen, sounds and Vars. Stored texts, launch parameters and the test switch must be set before
 * the start, because the game takes them up while starting.
 */
#include "GameTest.hpp"
#include "com/project/Game.hpp"
#include "com/project/Main.hpp"
#include "com/project/Vars.hpp"
#include "com/project/buttons/AheadButton.hpp"
#include "com/project/events/ProjectEvent.hpp"
#include "com/project/loading/MainLoading.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "com/project/slot_car_racing/tracks/TrackView.hpp"
#include "platform/data/Json.hpp"

namespace rampiro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Shell = GameTest;

TEST_F(Shell, TheOneModuleFormStartsToo) {
    robot.start({}, false);
    EXPECT_TRUE(robot.sees("home"));
    EXPECT_FALSE(Main::root().child("frameRateText").visible());
}

TEST(Loader, AMainModuleThatCannotBeHadIsReportedAndNothingStarts) {
    // In turn: a file that does not exist, a download that is no module, a scheme that is not
    // accepted and a name without an extension.
    for (const char* address : {"assets/modules/missing.rmod", "http://files.example/garbage.rmod",
                                "file:///main.rmod", "noExtension"}) {
        headless::HeadlessOptions options;
        options.facts.launchParameters["mainModuleUrl"] = address;
        inRunOfItsOwn(options, [address](headless::HeadlessHost& host, Robot&) {
            host.http().reply("garbage", "RAMPIRO1 and nothing else");
            installGame(host.runtime(), {});
            host.launch(outermostModulePath(true));
            host.advance(5000);
            EXPECT_EQ(TopLevel::root(), nullptr);
            EXPECT_THAT(host.system().reports, ElementsAre(HasSubstr(address)));
            // The bar stays at 0.1 when no download was tried. Only the garbage address sends a
            // request, which makes the bool count as 1 and the expected value 1.0, although what
            // arrived is then rejected.
            EXPECT_DOUBLE_EQ(TopLevel::mainLoader()->child<MainLoading>("mainLoading").perc(),
                             0.1 + 0.9 * !host.http().requestsTo("garbage").empty());
        });
    }
}

TEST(Stages, ATabletsStageIsTheNearestAllowedSizeOfTheScreensShape) {
    // Widths stay within 1024 to 1280 and heights within 600 to 800. A screen of 800 by 480 is
    // widened to 1024, and 1024 * 480 / 800 = 614.4 gives 614. At 3440 by 1440 a width of 1280
    // would mean a height of 536, so 600 is used. A screen without a size gets the largest stage.
    const std::pair<Size, Size> cases[] = {
        {{1024, 600}, {1024, 600}}, {{1920, 1080}, {1280, 720}}, {{2560, 1600}, {1280, 800}},
        {{800, 480}, {1024, 614}},  {{3440, 1440}, {1280, 600}}, {{600, 1000}, {1024, 800}},
        {{0, 0}, {1280, 800}},
    };
    for (const auto& [screen, stage] : cases) {
        EXPECT_EQ(stageSizeFor(Edition::AndroidTablet, screen), stage) << screen.width;
    }
}

TEST_F(Shell, BackLeadsWhereThePlayerCameFromAndNeverIntoATrap) {
    struct Case {
        GameMode mode;
        const char* past;
        const char* now;
        const char* target;
    };
    using enum GameMode;
    // The same pair can lead elsewhere in another mode: leaving a race goes to the tracks for a
    // single player but to the ghosts in a challenge. In the last three rows the past is the
    // current screen itself, a dialog or an unknown name. Going there would trap the player, so
    // home is the answer.
    const Case cases[] = {
        {SinglePlayer, "home", "playerOptions", "home"},
        {SinglePlayer, "playGame", "playGame", "trackOptions"},
        {Challenge, "playGame", "playGame", "selectGhost"},
        {Challenge, "playGame", "result", "trackOptions"},
        {SinglePlayer, "credits", "settings", "home"},
        {SinglePlayer, "trackOptions", "alert", "trackOptions"},
        {SinglePlayer, "result", "highscore", "result"},
        {SinglePlayer, "highscore", "highscore", "home"},
        {SinglePlayer, "alert", "highscore", "home"},
        {SinglePlayer, "nowhere", "highscore", "home"},
    };
    robot.start();
    robot.goToRace(1);
    for (const auto& [mode, past, now, target] : cases) {
        // The situation is written straight into Vars instead of being travelled to. All three
        // values are set anew because the previous case has moved the game on.
        Vars::gameMode = mode;
        Vars::sectionPast = past;
        Vars::sectionNow = now;
        Main::root().dispatchEvent(ProjectEvent::back());
        EXPECT_EQ(Vars::sectionNow, target) << past << " > " << now;
    }
}

TEST_F(Shell, TheBackKeyPausesThenLeavesAndAtHomeExits) {
    robot.start();
    robot.goToRace(1);
    robot.confirmAll();
    std::vector<std::string> screens;
    // The first press only pauses, so the screen is still playGame. The fifth is pressed at home
    // and sets the exit code, which ends the loop. The limit of ten stops a game that never exits.
    while (!host.system().exitCode && screens.size() < 10) {
        host.input().hardwareKey(HardwareKey::Back);
        screens.push_back(Vars::sectionNow);
    }
    EXPECT_THAT(screens, ElementsAre("playGame", "trackOptions", "playerOptions", "home", "home"));
    EXPECT_EQ(SlotCarsRaceManager::instance().raceStatus(), RaceStatus::RACE_STOPPED);

    host.input().hardwareKey(HardwareKey::Menu);
    EXPECT_TRUE(robot.sees("settings"));
}

TEST_F(Shell, MusicFollowsTheScreenTheSwitchAndTheWindowsFocus) {
    // Four seconds pass before listening, since the menu music starts with a delay.
    const auto playing = [this] {
        host.advance(4000);
        return host.audio().playingNames();
    };
    robot.start();
    EXPECT_THAT(host.audio().playedNames(), ElementsAre("Rumble"));
    EXPECT_THAT(playing(), ElementsAre("MenuSound"));
    EXPECT_DOUBLE_EQ(host.audio().played().back()->volume, 0.35);
    host.input().setActive(false);
    EXPECT_THAT(playing(), IsEmpty());
    host.input().setActive(true);
    EXPECT_THAT(playing(), ElementsAre("MenuSound"));

    robot.tap("home/settingsButton");
    robot.tap("settings/enableMusicButton");
    robot.tap("settings/closeButton");
    robot.goToRace(1);
    // Clears the list, so the counts below cover the countdown alone.
    host.audio().forget();
    robot.confirmAll();
    host.advance(5500);
    const std::vector<std::string> played = host.audio().playedNames();
    EXPECT_THAT(played, Contains("TrafficLightSeconds").Times(12));
    EXPECT_THAT(played, Contains("TrafficLightStart").Times(4));
    // The total of 17 leaves no room for another sound, which proves that race music stays silent
    // once it is switched off.
    EXPECT_EQ(played.size(), 12 + 4 + 1) << "beside the short rumble";

    // Losing focus in mid-race brings up the pause overlay.
    host.input().setActive(false);
    EXPECT_TRUE(robot.sees("playGame/readyToStart"));
}

TEST_F(Shell, APlayerWhoReachesTheGridBeforeTheMenuMusicDoesNotGetItThere) {
    robot.start();
    robot.goToRace(1);
    // The test means something only if the first menu music is still waiting to start when the
    // grid is reached.
    ASSERT_TRUE(Vars::firstTimeMenuMusic);
    host.advance(4000);
    EXPECT_FALSE(host.audio().isPlaying("MenuSound"));
}

// Each bad value is replaced on its own and its good neighbours stay. Anna loses car 25 but keeps
// her 7 wins, and the second player's last chosen car of -1 becomes 5, the car in use. An entry
// that is no object becomes an empty record, and the fifth is dropped because there are four
// players.
TEST_F(Shell, StoredRecordsOfTheWrongShapeKeepEveryGoodValue) {
    host.stores().texts["playerNames"] = R"({"players": [
        {"name": "Anna", "car": 25, "wins": 7, "trackTimes": [{"4": 30000, "8": "?"}, 5, {"4": 0, "8": 61000}]},
        {"name": 3, "car": 5, "lastCarSelectedByTheUser": -1, "wins": "many", "trackTimes": {}},
        "nobody", null, {"name": "Fifth"}]})";
    robot.start();
    const auto& records = Vars::sharedObjectPlayersData;
    ASSERT_EQ(records.size(), 4U);
    // A record has times for 18 tracks, however few were stored.
    std::vector<TrackTimes> times(18);
    EXPECT_EQ(records[1], (StoredPlayer{{}, 5, 5, 0, times}));
    EXPECT_EQ(records[2], (StoredPlayer{.trackTimes = times}));
    times[0].fourLaps = 30000;
    times[2].eightLaps = 61000;
    EXPECT_EQ(records[0], (StoredPlayer{"Anna", {}, 0, 7, times}));
    EXPECT_EQ(Vars::player(1).name, "Anna");
    // Repairing the records in memory must not touch the store. Only the explicit save below
    // writes.
    EXPECT_EQ(host.stores().writeCount, 0);

    Main::root().saveSharedObjectData();
    // The stored time of 0 was taken as no time, and no time is written as -1.
    EXPECT_EQ(Json::parse(host.stores().texts["playerNames"])["players"][0]["trackTimes"][2],
              (Json{{"4", -1}, {"8", 61000}}));
}

TEST_F(Shell, ALockedCarBarsTheWayOn) {
    host.stores().texts["playerNames"] = R"({"players": [{"car": 11}]})";
    robot.start();
    robot.chooseMode(GameMode::SinglePlayer);
    // Starting from stored car 11, the first tap lands on a locked car and ahead() stays on the
    // options. The second tap moves to a car that lets the player through.
    for (const char* screen : {"playerOptions", "trackOptions"}) {
        robot.tap("playerOptions/player1Panel/playerData/carSelector/nextCarButton");
        robot.ahead();
        EXPECT_EQ(Vars::sectionNow, screen) << "with car " << Vars::player(1).car;
    }
}

class OnADevice : public GameTest {
protected:
    OnADevice()
        : GameTest({.facts = {.version = "AND 1,0,0,0", .languages = {"en"}, .turnsWithDevice = true}}) {}
};

TEST_F(OnADevice, ASecondFingerPausesAndTheTestModeKeepsToFingers) {
    Vars::localBrixoTesting = true;
    robot.start();
    robot.goToRace(1, 2);
    robot.confirmAll();
    host.input().fingerDown(1, robot.zoneOf(1));
    // With two players on one screen, a finger in the first zone must not count as a touch by the
    // second.
    EXPECT_EQ(Vars::player(2).touchPointID, PlayerSlot::NO_TOUCH);

    // The button's own origin in stage coordinates. The first finger is still down, so the tap has
    // to work under a different finger number.
    const Point pause = robot.part("playGame/pauseButton").localToGlobal({});
    host.input().fingerDown(2, pause);
    host.input().fingerUp(2, pause);
    EXPECT_TRUE(robot.sees("playGame/readyToStart"));
}

TEST_F(OnADevice, TheStageKeepsToLandscapeAndRecentresWhenResized) {
    // The start itself must turn an upright device to landscape. Later the other landscape is
    // followed and upside down is refused.
    stage.turnDevice(Orientation::Default);
    robot.start();
    EXPECT_EQ(stage.orientation(), Orientation::RotatedRight);
    stage.turnDevice(Orientation::RotatedLeft);
    stage.turnDevice(Orientation::UpsideDown);
    EXPECT_EQ(stage.orientation(), Orientation::RotatedLeft);

    // The container is centred as 1024 by 600 on a stage of 1280 by 800, which gives 256 / 2 and
    // 200 / 2. At 1025 by 603 the halves 0.5 and 1.5 round up to 1 and 2.
    EXPECT_EQ(Main::root().mainContainer().position(), (Point{128, 100}));
    stage.resize({1025, 603});
    EXPECT_EQ(Main::root().mainContainer().position(), (Point{1, 2}));
    // On a stage too small for the content the whole game is halved, not fitted: 600 / 1024 would
    // be about 0.59.
    stage.resize({600, 400});
    EXPECT_EQ(Main::root().scaleX(), 0.5);
}

TEST_F(Shell, TheConsoleKeepsOnlyItsLatestLines) {
    robot.start();
    for (int line = 1; line <= 2000; ++line) {
        Vars::log("line " + std::to_string(line));
    }
    // The last line must be there and one from the middle must be gone, so the text cannot grow
    // without end.
    const std::string text = Main::root().child<Sprite>("debugger").child<TextField>("text").text();
    EXPECT_THAT(text, testing::HasSubstr("line 2000"));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("line 1000")));
}

} // namespace
} // namespace rampiro
