/*
 * Covers the screens that depend on a server: charts, the choice of an opponent and notices. Each
 * part first scripts what the server or the store will hold, then makes the touches that lead the
 * game to ask for it, and takes its pictures. The three parts end at home, where the next one
 * begins.
 */
#include "baker/media/Files.hpp"
#include "com/project/GameServer.hpp"
#include "com/project/Vars.hpp"
#include "com/project/sections/Address.hpp"
#include "sheets/Tour.hpp"

namespace rampiro::sheets {

namespace {

// Given in the coordinates of the highscore part and converted to the stage's before the tap.
constexpr Point THIRD_SLOT{100, 270}; // on both layouts

constexpr const char* NICKS[] = {"Robot Rocket", "Zoë",         "Wolfgang Amadeus von Schnellfahrer",
                                 "Giulia",       "slotKing_77", "Niccolò",
                                 "Robot Runner"};

/// A chart whose first row has that time, and in which the player holds that position, unless it is 0.
std::string chart(int bestTime, int ownPosition) {
    constexpr int GAP = 371;
    // The amount grows by GAP with each position, in the list and in the player's own entry alike:
    // with a best time of 23'500, position 2 has 24'242.
    const auto entry = [&](int position, const std::string& nick) {
        return Json{
            {"position", position}, {"nick", nick}, {"amount", bestTime + GAP * position}, {"id", position}};
    };
    Json results{{"list", Json::array()}};
    for (int position = 0; const char* nick : NICKS) {
        results["list"].push_back(entry(++position, nick));
    }
    // The player's entry stands apart from the list, so it may lie far below the seven rows, as
    // 153 does. With 0 the key is left out altogether.
    if (ownPosition > 0) {
        results["currentUser"] = entry(ownPosition, "Maria Vittoria");
    }
    return writeJson({{"status", {{"result", "ok"}}}, {"results", results}});
}

} // namespace

void Tour::visitCharts() {
    headless::ScriptedHttp& http = _host.http();
    http.reply(std::string(GameServer::WEEKLY_CHART), R"({"status":{"result":"ok"},"results":{"list":[]}})");
    _robot.tap("home/highscoresButton");
    shoot("charts-offline");

    // Until now only the weekly chart had a reply, an empty one. Both are set before the taps that
    // change the track.
    http.reply(std::string(GameServer::BEST_EVER_CHART), chart(22'000, 153));
    http.reply(std::string(GameServer::WEEKLY_CHART), chart(23'500, 2));
    _robot.tap("highscore/trackPicker/nextPageButton");
    _robot.tap(_robot.part("highscore").localToGlobal(THIRD_SLOT));
    shoot("charts");
    leaveTo(address::HOME);
}

void Tour::chooseOpponent() {
    headless::ScriptedHttp& http = _host.http();
    http.reply(std::string(GameServer::GHOSTS_BY_TIME), chart(25'000, 0));
    http.reply(std::string(GameServer::GHOSTS_BY_NAME), chart(27'000, 0));
    // Keeps the ghost's request open, so that the loading state lasts long enough to be pictured;
    // it is failed by hand further down.
    http.hold(std::string(GameServer::GHOST_BY_ID));
    _robot.chooseMode(GameMode::Challenge);
    _robot.ahead();
    _robot.touchTrack(2);
    _robot.ahead();
    shoot("opponents");
    // The scripted reply does not depend on the text: the same seven nicks come back, with times
    // from 27'000 instead of 25'000.
    _robot.type("highscore/selectGhostPanel/playerNameText", "Robot");
    _robot.tap("highscore/bestEverTimesPanel/table/playerNameText2");
    shoot("opponent-chosen");

    _robot.ahead();
    shoot("ghost-loading");
    http.last(GameServer::GHOST_BY_ID).fail();
    // Gives the game a frame to react to the failure before the picture is taken.
    _host.runFrames(1);
    shoot("ghost-offline");
    leaveTo(address::HOME);
}

void Tour::readNotices() {
    Json notice{{"appearingType", "always"},
                {"text", "A <b>new season</b> starts on Monday, and the weekly charts with it.<br><br>"
                         "<font color=\"#FB5E27\">Who will be first on Double Flip?</font>"}};
    // Takes the notice by reference, so the second call publishes what was added in between. The
    // text must be in the store before the mode is chosen, and the way home lets the mode be
    // chosen anew.
    const auto publishAndShoot = [&](std::string_view title) {
        notice["mode"] = toString(GameMode::SinglePlayer);
        _host.stores().texts["remoteNotices"] = writeJson({{"notices", {{"playerOptions", notice}}}});
        _robot.chooseMode(GameMode::SinglePlayer);
        shoot(title);
        leaveTo(address::HOME);
    };
    publishAndShoot("notice");

    // The tour's own first picture serves as the notice's image, so visitHome must have run
    // before.
    _host.http().reply("season.png", baker::readFile(_folder / "01-home.png"));
    // Adds keys to the notice and keeps its text.
    notice.update({{"title", "Season two"},
                   {"imageURL", "https://www.rampiro.example/season.png"},
                   {"link", "https://www.rampiro.example/season"},
                   {"firstLineButtonText", "READ THE"},
                   {"secondLineButtonText", "RULES"}});
    publishAndShoot("notice-with-picture");
}

} // namespace rampiro::sheets
