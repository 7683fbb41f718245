/*
 * Runs the game against the real server program over HTTP, and at the end against scripted broken
 * ones. Every run is a child process, so one test can play several sessions: those given the same
 * folder remember each other as on one device, and a new folder makes a new player. Nothing that a
 * run sets in memory comes back to the test, which is why results travel through files, the
 * server's database or a later run.
 */
#include "GameTest.hpp"
#include "com/project/ReplayManager.hpp"
#include "com/project/Vars.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceSnapshot.hpp"
#include "platform/data/Json.hpp"
#include "platform/display/Bitmap.hpp"
#include "support/ChildProcess.hpp"
#include "support/TemporaryFolder.hpp"

#include <sqlite3.h>

#include <csignal>
#include <fstream>

namespace rampiro {
namespace {

using Host = headless::HeadlessHost;

const std::string NAME_FIELD = "playerOptions/player1Panel/playerData/playerNameText";

/// Runs of the game, each with a data folder, against the server's own program.
class Online : public testing::Test {
protected:
    void startServer() {
        // Port 0 lets the system pick a free one, so the address is taken from the first line the
        // server prints, from `http` up to the line break. A restart may change the port but keeps
        // the data folder, and `play` hands the current address to each run.
        _server.emplace(std::vector<std::string>{RAMPIRO_SERVER_PROGRAM, "--port", "0", "--data-dir",
                                                 serverData.path(), "--site", site.path()});
        const std::string line = _server->readLine();
        url = line.substr(line.find("http"), line.find_last_not_of('\n') + 1 - line.find("http"));
    }

    void killServer() { _server->end(SIGKILL); }

    /// From the database, since the services show only each name's best race.
    int finishedRacesOf(const std::string& name) const {
        sqlite3* database = nullptr;
        sqlite3_open((serverData.path() / "server.sqlite").c_str(), &database);
        int count = 0;
        // SQLite calls this once for each row found; a result other than `SQLITE_OK` would stop
        // the query.
        const auto countRow = [](void* counter, int, char**, char**) {
            ++*static_cast<int*>(counter);
            return SQLITE_OK;
        };
        const std::string query = "SELECT 1 FROM races WHERE time > 0 AND name = '" + name + "'";
        EXPECT_EQ(sqlite3_exec(database, query.c_str(), countRow, &count, nullptr), SQLITE_OK);
        sqlite3_close(database);
        return count;
    }

    void play(const TemporaryFolder& data, const std::function<void(Host&, Robot&)>& run) {
        inRunOfItsOwn({.dataFolder = data.path(), .realHttp = true}, [&](Host& host, Robot& robot) {
            robot.start({.serverUrl = url});
            run(host, robot);
        });
    }

    TemporaryFolder serverData;
    TemporaryFolder site;
    TemporaryFolder zoe;
    std::string url;

private:
    // Declared last and so destroyed first, before the folders the server works in.
    std::optional<ChildProcess> _server;
};

// Moves on one screen after typing and then goes back twice, which ends at home again with the
// name entered.
void nameThePlayer(Robot& robot, std::string_view name) {
    robot.chooseMode(GameMode::SinglePlayer);
    robot.type(NAME_FIELD, name);
    robot.ahead();
    robot.back();
    robot.back();
}

bool hasToken() {
    return !ReplayManager::getGameDatas().at(0).token.empty();
}

/// The time that a panel shows for a name, once its rows have come.
std::string timeOf(Host& host, Robot& robot, const std::string& panel, std::string_view name) {
    EXPECT_TRUE(host.waitUntil([&] { return robot.sees(panel + "table"); })) << panel;
    // Looks at the first six rows and matches the name at the end of the text, since more may
    // stand before it.
    for (const std::string row : {"1", "2", "3", "4", "5", "6"}) {
        if (robot.textOf(panel + "table/playerNameText" + row).ends_with(name)) {
            return robot.textOf(panel + "table/playerTimeText" + row);
        }
    }
    return "none";
}

int raceTimeOf(int playerId) {
    return static_cast<int>(Vars::player(playerId).slotCarsRaceSnapshot->raceTiming);
}

TEST_F(Online, ARaceEntersBothChartsAndItsGhostRepeatsItForAnotherPlayer) {
    startServer();
    const std::filesystem::path timeFile = zoe.path() / "time";
    play(zoe, [&](Host& host, Robot& robot) {
        nameThePlayer(robot, "Zoë <&>");
        robot.goToRace(1);
        // The token has to be there before the race is driven. Afterwards the test waits for the
        // record to go, the sign that the race has been delivered.
        ASSERT_TRUE(host.waitUntil(hasToken));
        robot.race(Robot::builtInThrottles("medium"));
        ASSERT_TRUE(host.waitUntil([] { return ReplayManager::getGameDatas().empty(); }));
        // Written to a file because this runs in the child; a variable set here would stay
        // unchanged in the test.
        std::ofstream(timeFile) << raceTimeOf(1);

        const std::string time = Vars::convertRaceTiming(raceTimeOf(1));
        robot.tap("highscoreButton");
        EXPECT_EQ(timeOf(host, robot, BEST, "Zoë <&>"), time);
        EXPECT_EQ(timeOf(host, robot, WEEKLY, "Zoë <&>"), time);
    });

    int time = 0;
    ASSERT_TRUE(std::ifstream(timeFile) >> time);
    play(TemporaryFolder(), [&](Host& host, Robot& robot) {
        robot.chooseMode(GameMode::Challenge);
        robot.ahead();
        robot.touchTrack(1);
        robot.ahead();
        EXPECT_NE(timeOf(host, robot, SEARCH, "Robot Snail"), "none") << "there is always an opponent";
        robot.type(SEARCH + "playerNameText", "zo");
        EXPECT_EQ(timeOf(host, robot, SEARCH, "Zoë <&>"), Vars::convertRaceTiming(time));
        robot.tap(SEARCH + "table/playerNameText1");
        robot.ahead();
        ASSERT_TRUE(host.waitUntil([] { return Vars::sectionNow == "playGame"; }));
        host.runFrames(Runtime::FRAME_RATE);

        // Driven slowly, so that the ghost gets home as well and its time can be compared to the
        // millisecond with the original.
        robot.race(Robot::builtInThrottles("slow"));
        EXPECT_EQ(raceTimeOf(2), time);
        EXPECT_EQ(robot.textOf("playerOptions/player2Panel/playerData/resultNameText"), "Zoë <&>");
    });
}

TEST_F(Online, ARaceRunWhileTheServerIsDownArrivesOnceAfterBothRestart) {
    startServer();
    // The server was started just to get an address at which nobody answers.
    killServer();
    play(zoe, [](Host&, Robot& robot) {
        nameThePlayer(robot, "Zoë");
        robot.goToRace(1);
        robot.race(Robot::builtInThrottles());
        EXPECT_NE(ReplayManager::getGameDatas().at(0).time, 0);
    });

    startServer();
    play(zoe, [](Host& host, Robot& robot) {
        robot.goToRace(1);
        for (int second = 0; second < 60 && ReplayManager::getGameDatas().size() > 1; ++second) {
            // The condition never holds, so each call simply lets a second go by, 60 at most. One
            // record is left in the end because the race now open has its own.
            host.waitUntil([] { return false; }, 1000);
        }
        EXPECT_EQ(ReplayManager::getGameDatas().size(), 1U);
    });
    // A third run shows that the removal was saved too, and the count below that the race arrived
    // just once.
    play(zoe, [](Host&, Robot& robot) {
        robot.goToRace(1);
        EXPECT_EQ(ReplayManager::getGameDatas().size(), 1U) << "only the new race's own record";
    });

    EXPECT_EQ(finishedRacesOf("Zoë"), 1);
}

TEST_F(Online, ANoticeShowsItsPictureAndOpensItsLinkAtTheNextStart) {
    startServer();
    const Json notice{{"id", 1},
                      {"appearingType", "onceInADay"},
                      {"text", "<b>Cups</b> &amp; more"},
                      {"imageURL", url + "/poster.jpeg?v=2"},
                      {"link", "https://news.example/cups"}};
    std::ofstream(serverData.path() / "notices.json") << Json{{"en", {{"home", notice}}}};
    play(zoe, [&](Host& host, Robot&) {
        // This run only fetches the notice, which shows at the next start. A frame of it serves as
        // the picture and has to be in place by then.
        EXPECT_TRUE(host.waitUntil([] { return Vars::remoteAlertRead; }));
        host.saveFrame(site.path() / "poster.jpeg");
    });

    play(zoe, [](Host& host, Robot& robot) {
        ASSERT_EQ(Vars::sectionNow, "alert");
        EXPECT_EQ(robot.textOf("alert/text"), "Cups & more");
        ASSERT_TRUE(host.waitUntil([&] { return !robot.sees("alert/loadingText"); }));
        const auto& picture =
            dynamic_cast<Bitmap&>(*dynamic_cast<Sprite&>(robot.part("alert")).children().back());
        // The frame of 1280 by 800 is scaled to a width of 500, and 500 * 800 / 1280 = 312.5 keeps
        // its shape.
        EXPECT_EQ(picture.bounds(), (Rectangle{486, 132, 500, 312.5}));

        robot.tap("alert/text");
        EXPECT_EQ(host.system().opened.at(0).url, "https://news.example/cups");
        robot.back();
        EXPECT_EQ(Vars::sectionNow, "home");
    });
    // Shown once already today, the notice stays away from this third start.
    play(zoe, [](Host&, Robot&) { EXPECT_EQ(Vars::sectionNow, "home"); });
}

TEST(BrokenServer, LeavesEveryScreenUsable) {
    // A call that fails, one that is never answered, bytes that are not JSON, and valid JSON of
    // the wrong shape. The silent server leaves the loading text standing, and the other three end
    // in the error.
    const std::pair<const char*, headless::ScriptedHttp::Responder> servers[] = {
        {"Connection error", [](auto& request) { request.fail(); }},
        {"Loading", [](auto& request) { request.hold(); }},
        {"Connection error", [](auto& request) { request.reply("\xFF\xFE<html><p>{"); }},
        {"Connection error",
         [](auto& request) { request.reply(R"({"status":{"result":"ok"},"results":7,"notices":[[]]})"); }},
    };
    for (const auto& server : servers) {
        inRunOfItsOwn({}, [&](Host& host, Robot& robot) {
            host.http().respond("/core/", server.second);
            robot.start();
            nameThePlayer(robot, "Zoë");
            robot.chooseMode(GameMode::Challenge);
            robot.ahead();
            robot.touchTrack(1);
            robot.ahead();
            robot.type(SEARCH + "playerNameText", "Ada");
            EXPECT_EQ(robot.textOf(SEARCH + "loadingText"), server.first);
            robot.back();
            robot.back();
            robot.back();

            robot.goToRace(2);
            robot.race(Robot::builtInThrottles());
            robot.tap("highscoreButton");
            EXPECT_EQ(robot.textOf(WEEKLY + "loadingText"), server.first);
            robot.back();
            EXPECT_EQ(Vars::sectionNow, "result");
            EXPECT_EQ(ReplayManager::getGameDatas().size(), 1U) << "the race waits for a better day";
        });
    }
}

} // namespace
} // namespace rampiro
