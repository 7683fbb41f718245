/*
 * Runs a server, talks to it through GameClient and checks how races are stored, ranked, searched
 * and refused, and how notices and robots get in. A race takes a token from start and hands it
 * back with stop, and only then appears in the charts. Rows are compared as place, name and time.
 * Setting day moves the date on which the weekly chart depends.
 */
#include "ServerFixture.hpp"
#include "platform/library/Module.hpp"

namespace rampiro::server {
namespace {

using GameServices = ServerFixture;

TEST_F(GameServices, ARaceComesBackAsItWasSentAndIsStoredOnce) {
    GameClient game = startServer();
    std::string token = game.start();
    // Each start gives a token of its own. The race opened here is never stopped and so never
    // shows in a chart.
    EXPECT_NE(token, game.start());
    EXPECT_TRUE(game.results(BY_ID, {{"id", "1"}})["list"].empty()) << "it is still open";

    std::string longReplay; // beyond what httplib itself would take in a form
    while (longReplay.size() < 20000) {
        longReplay += "(1x5)00";
    }
    // The token must be accepted in capitals too.
    std::ranges::transform(token, token.begin(), [](char digit) { return std::toupper(digit); });
    EXPECT_TRUE(game.stop(token, {{"attributes", longReplay}}));
    // Sending the same token again is answered with success but stores nothing: the better time of
    // 20000 must not replace the 30000 already there.
    EXPECT_TRUE(game.stop(token, {{"amount", "20000"}}));
    EXPECT_EQ(game.rows(BEST_EVER), Rows{"1 Ada 30000"});

    // The chart gives the id by which a single race, with its replay, can be fetched. The id is a
    // JSON value, so dump() turns it into field text.
    const Json ghost =
        game.results(BY_ID, {{"id", game.results(WEEKLY)["list"][0]["id"].dump()}})["list"].at(0);
    EXPECT_EQ(ghost["attributes"], longReplay);
    EXPECT_EQ(ghost["rail"], 3);
    EXPECT_EQ(ghost["carId"], 17);
}

TEST_F(GameServices, ChartsHoldEachNamesBestOnOneCourse) {
    GameClient game = startServer();
    // Spaces around a name and its case do not count, even for the accented letter, so both
    // spellings of Niccolò share one row. Ada and Cy tie at 31000, and Ada, who raced first, stays
    // ahead. The last three names are accepted, but their 20000 must not appear although it would
    // lead.
    const std::pair<const char*, int> races[] = {{"Ada", 33000}, {"Niccolò", 34000},  {"Ada", 31000},
                                                 {"Cy", 31000},  {" NICCOLÒ", 35000}, {"Ada", 32000},
                                                 {"", 20000},    {"*#*#*#*#", 20000}, {" ", 20000}};
    for (const auto& [name, time] : races) {
        ASSERT_TRUE(game.race(name, time));
    }
    // These two would lead as well, but another number of laps or another track is another course.
    ASSERT_TRUE(game.race("Eight", 10000, {{"laps", "8"}}));
    ASSERT_TRUE(game.race("Two", 10000, {{"trackId", "2"}}));

    for (const std::string& chart : {BEST_EVER, WEEKLY}) {
        EXPECT_EQ(game.rows(chart), (Rows{"1 Ada 31000", "2 Cy 31000", "3 Niccolò 34000"}));
        // The list is cut to one row, yet the named player still gets the real place, 2.
        const Json shortChart = game.results(chart, {{"nick", "Cy"}, {"length", "1"}});
        EXPECT_EQ(shortChart["list"].size(), 1U);
        EXPECT_EQ(GameClient::describe(shortChart.at("currentUser")), "2 Cy 31000");
        EXPECT_FALSE(game.results(chart, {{"nick", "Two"}}).contains("currentUser"));
    }
    // Case is ignored but the whole name must match, so "Tw" is free although "Two" is taken.
    // Racing under the name of stars and hashes did not take it.
    for (const auto& [name, taken] : {std::pair{"two", true}, {"Tw", false}, {"*#*#*#*#", false}}) {
        EXPECT_EQ(isOk(game.call("/core/authentication/nick/exist.aspx", {{"nick", name}})), taken) << name;
    }
}

TEST_F(GameServices, AWeekOldBestMakesWayForTheNextBest) {
    GameClient game = startServer();
    for (const int time : {30000, 34000, 32000, 36000}) {
        ASSERT_TRUE(game.race("Ada", time));
        ++day;
    }
    // A race counts for seven days. The 30000 of the first day is gone on day 7, the 32000 from
    // day 2 lasts until day 8 and the 36000 from day 3 until day 9. The 34000 never shows, because
    // a better time outlasts it.
    const std::pair<int, Rows> weeks[] = {
        {6, {"1 Ada 30000"}}, {7, {"1 Ada 32000"}}, {8, {"1 Ada 32000"}}, {9, {"1 Ada 36000"}}, {10, {}}};
    for (const auto& [today, rows] : weeks) {
        day = today;
        EXPECT_EQ(game.rows(WEEKLY), rows) << "day " << today;
    }
    ASSERT_TRUE(game.race("Ada", 40000));
    EXPECT_EQ(game.rows(WEEKLY), Rows{"1 Ada 40000"});
    // The chart of all times does not forget the old best.
    EXPECT_EQ(game.rows(BEST_EVER), Rows{"1 Ada 30000"});
}

TEST_F(GameServices, SearchesFindPartsOfNamesAndTheNearestTimes) {
    GameClient game = startServer();
    for (const auto& [name, time] :
         {std::pair{"Anna", 30000}, {"Bo", 31000}, {"Joanna", 35000}, {"100%", 36000}, {"Di", 50000}}) {
        ASSERT_TRUE(game.race(name, time));
    }
    // Places are counted among the names found: Joanna is second here but third in the search by
    // time below.
    EXPECT_EQ(game.rows(BY_NAME, {{"nick", "ANN"}}), (Rows{"1 Anna 30000", "2 Joanna 35000"}));
    // The percent sign is searched for as itself and does not match every name. The quote in the
    // next search has no special meaning either.
    EXPECT_EQ(game.rows(BY_NAME, {{"nick", "%"}}), Rows{"1 100% 36000"});
    EXPECT_EQ(game.rows(BY_NAME, {{"nick", "' OR 1 --"}}), Rows{});

    // Nearness is the difference in time, not one row from each side: for 40000 the rows at 4000
    // and 5000 below beat the one 10000 above. With -1 the list begins at the fastest, and past
    // the slowest it holds the last two.
    const std::pair<const char*, Rows> nearest[] = {{"-1", {"1 Anna 30000", "2 Bo 31000"}},
                                                    {"33000", {"2 Bo 31000", "3 Joanna 35000"}},
                                                    {"40000", {"3 Joanna 35000", "4 100% 36000"}},
                                                    {"99000", {"4 100% 36000", "5 Di 50000"}}};
    for (const auto& [time, rows] : nearest) {
        EXPECT_EQ(game.rows(BY_TIME, {{"amount", time}, {"length", "2"}}), rows) << time;
    }
}

TEST_F(GameServices, RepliesHoldNoMarkup) {
    GameClient game = startServer();
    const std::string name = "<b>\"Q&A\" + 🏁</b>";
    ASSERT_TRUE(game.race(name, 30000));
    // These characters may not occur anywhere in the reply, yet the name must read back whole, so
    // they have to travel in an escaped form that JSON reading undoes.
    EXPECT_EQ(game.post(BEST_EVER, GameClient::CHART_FIELDS)->body.find_first_of("<>&"), std::string::npos);
    EXPECT_EQ(game.rows(BEST_EVER), Rows{"1 " + name + " 30000"});
}

TEST_F(GameServices, BadRequestsAreRefusedInJsonAndStoreNothing) {
    GameClient game = startServer();
    const Fields stop = with(GameClient::STOP_FIELDS, {{"token", game.start()}});
    // The token as it stands in the reply is one of the bad values below. What game.start()
    // returns is what stop accepts.
    const std::string rawToken = game.call(START, GameClient::START_FIELDS)["results"]["token"];
    // The sound fields must be accepted as they are. Each bad value replaces one of them at a
    // time, so a refusal can only come from that value.
    struct Case {
        std::string path;
        Fields sound;
        std::map<std::string, Rows> badValues;
    };
    // Numbers are tried just outside their range, with trailing text, empty and too large for an
    // integer. The nick with a zero byte needs its length of 3 spelled out, because a plain
    // literal would end at that byte. Two players narrow the choice of rails: 3 is refused here,
    // though the first test stores a race on rail 3. The laps of 8 and the replay flag clash with
    // the race that was started or with the other fields, not with their own form.
    const Case cases[] = {
        {START,
         with(GameClient::START_FIELDS, {{"players", "2"}, {"rail", "2"}}),
         {{"nick", {std::string(65, 'a'), "a\nb", {"a\0b", 3}, "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\uFFFF"}},
          {"trackId", {"0", "19", "1x", "", "99999999999999999999"}},
          {"laps", {"6"}},
          {"players", {"3"}},
          {"rail", {"0", "3"}},
          {"carId", {"0", "25"}},
          {"mode", {"other"}}}},
        {STOP,
         stop,
         {{"token", {rawToken, "", "' OR 1 --"}},
          {"amount", {"0", "-5", "3600001", "1.5"}},
          {"attributes",
           {"", "012", "(1x5", "(1x)", "(2x5)", "(1x-5)", "(1x999999)", std::string(600000, '1')}},
          {"laps", {"8"}},
          {"dipendentReplay", {"true", "maybe"}}}},
        {WEEKLY, GameClient::CHART_FIELDS, {{"length", {"0", "101"}}}},
        {BY_TIME, with(GameClient::CHART_FIELDS, {{"amount", "1"}}), {{"amount", {"-2"}}}},
        {BY_ID, {{"id", "1"}}, {{"id", {"0", "undefined"}}}},
    };
    const auto refused = [&](const std::string& path, const Fields& fields) {
        const Json reply = game.call(path, fields);
        return reply.is_object() && !isOk(reply);
    };
    for (const auto& [path, sound, badValues] : cases) {
        for (const auto& [field, values] : badValues) {
            // Leaving a field out must be refused as well as filling it wrongly.
            Fields lacking = sound;
            lacking.erase(field);
            EXPECT_TRUE(refused(path, lacking)) << path << " without " << field;
            for (const std::string& value : values) {
                EXPECT_TRUE(refused(path, with(sound, {{field, value}})))
                    << field << "=" << value.substr(0, 40);
            }
        }
        EXPECT_TRUE(refused(path, with(sound, {{"engineVersion", "1"}})));
        EXPECT_TRUE(refused(path, with(sound, {{"appId", std::string(200, 'a')}})));
    }
    // Has to come before the sound requests, since the sound stop stores a race. That this stop
    // still succeeds shows that the refusals did not use up its token.
    EXPECT_EQ(game.rows(BEST_EVER), Rows{});
    for (const Case& each : cases) {
        EXPECT_TRUE(isOk(game.call(each.path, each.sound))) << each.path;
    }
}

TEST_F(GameServices, NoticesComeFromTheDataFolderByLanguage) {
    GameClient game = startServer();
    // Without a file there are simply no notices, which is an empty object and not an error.
    EXPECT_EQ(game.call("/core/get/notices/en.aspx", {}).at("notices"), Json::object());

    // Written while the server runs, so the file must be picked up without a restart.
    write(data / "notices.json", R"({"it": {"home": {"id": 7, "text": "<b>Ciao</b>"}}})");
    EXPECT_EQ(game.call("/core/get/notices/it.aspx", {})["notices"]["home"]["text"], "<b>Ciao</b>");
    EXPECT_EQ(game.call("/core/get/notices/en.aspx", {}).at("notices"), Json::object());

    // Cut off in the middle. This must be answered as a failure, because an empty object would
    // mean that there are no notices.
    write(data / "notices.json", R"({"it": {"home")");
    EXPECT_FALSE(isOk(game.call("/core/get/notices/it.aspx", {}))) << "the game must keep the notices it has";
}

TEST_F(GameServices, RobotsAreEnteredOnceAndFollowTheModule) {
    // Writes the module anew and starts a server on it. Ada's race is still there after the later
    // starts, so the data outlives them.
    const auto startWith = [&](std::string_view replays) {
        write(folder / "main.rmod", Module::write("Main", {{.name = "Track1Replays", .bytes = replays}}));
        return startServer({.mainModule = folder / "main.rmod"});
    };
    // The comment line and the blank line are skipped. The pace decides the robot's name, and of
    // the two fast entries the better, 24000 on rail 2, makes the chart. The entry with 8 laps
    // belongs to another course.
    const char* replays = "# laps rail pace time replay\n4 1 fast 25000 01\n4 2 fast 24000 0(1x9)\n\n"
                          "4 1 medium 27000 01\n4 1 slow 31000 01\n8 1 slow 61000 01\n";
    GameClient first = startWith(replays);
    ASSERT_TRUE(first.race("Ada", 30000));
    EXPECT_EQ(first.rows(BEST_EVER),
              (Rows{"1 Robot Rocket 24000", "2 Robot Runner 27000", "3 Ada 30000", "4 Robot Snail 31000"}));
    const Json chart = first.results(BEST_EVER);
    const Json ghost = first.results(BY_ID, {{"id", chart["list"][0]["id"].dump()}})["list"].at(0);
    EXPECT_EQ(ghost["attributes"], "0(1x9)");
    EXPECT_EQ(ghost["rail"], 2);

    // Whole replies are compared, ids included, so the robots were not entered again. Text that
    // cannot be read must leave the earlier robots in place.
    EXPECT_EQ(startWith(replays).results(BEST_EVER), chart);
    EXPECT_EQ(startWith("nonsense").results(BEST_EVER), chart);
    // A new list replaces the old one: Runner and Snail are gone and Rocket has the slower time.
    EXPECT_EQ(startWith("4 1 fast 32000 01").rows(BEST_EVER), (Rows{"1 Ada 30000", "2 Robot Rocket 32000"}));
}

} // namespace
} // namespace rampiro::server
