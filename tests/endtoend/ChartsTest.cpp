/*
 * Plays the online screens against scripted server replies, and the phone edition's notices
 * against stored ones. The robot taps through the game as a player would, while the scripted HTTP
 * side either answers at once or holds requests until the test replies, which lets replies arrive
 * late or out of order. Checks read the texts on screen, the fields of the requests sent and the
 * shared state in Vars. A reply or hold has to be set up before the step that sends the request.
 */
#include "GameTest.hpp"
#include "com/project/Main.hpp"
#include "com/project/Vars.hpp"
#include "com/project/buttons/AheadButton.hpp"
#include "com/project/events/ProjectEvent.hpp"
#include "platform/data/Json.hpp"

namespace rampiro {
namespace {

using testing::IsSupersetOf;
using testing::SizeIs;

const std::string FIRST_ROW = "table/playerNameText1";

// Amount and id are derived from the position, so a value seen later reveals its entry: position
// 153 has the time 30,153 and the id 253.
Json entry(int position, const std::string& nick) {
    return {{"position", position}, {"nick", nick}, {"amount", 30'000 + position}, {"id", 100 + position}};
}

// Wraps the entries in the reply the game accepts; without a second argument the reply names no
// current user.
std::string ok(const std::vector<Json>& list, const Json& currentUser = {}) {
    return writeJson(
        {{"status", {{"result", "ok"}}}, {"results", {{"list", list}, {"currentUser", currentUser}}}});
}

std::string onlyRow(const std::string& nick) {
    return ok(std::vector<Json>(1, entry(1, nick)));
}

/// The online screens, with the server's replies scripted.
class Charts : public GameTest {
protected:
    Charts() { robot.start(); }

    void goToOpponents(int trackId) {
        robot.chooseMode(GameMode::Challenge);
        robot.ahead();
        robot.touchTrack(trackId);
        robot.ahead();
    }

    // Answers the latest request to that service. Advancing by 0 ms delivers the reply without
    // letting time pass for anything else.
    void answer(std::string_view service, const std::string& reply) {
        http.last(service).reply(reply);
        host.advance(0);
    }

    headless::ScriptedHttp& http = host.http();
};

TEST_F(Charts, APlayerRankedBelowTheRowsTakesTheLastAndCanRaceThemselves) {
    std::vector<Json> list{entry(1, "<b>R&D</b>"), entry(2, std::string(40, 'W'))};
    for (int position = 3; position <= 9; ++position) {
        list.push_back(entry(position, "Somebody"));
    }
    // Nine entries and a player at 153 compete for seven rows. The player's own entry replaces the
    // seventh instead of being left out.
    http.reply("chart/get", ok(list, entry(153, "Me")));
    goToOpponents(2);
    EXPECT_THAT(http.last("chart/get").fields,
                IsSupersetOf(FormVariables{{"trackId", "2"}, {"length", "7"}, {"laps", "4"}, {"nick", ""}}));
    // Markup in a name is shown as plain characters, not interpreted.
    EXPECT_EQ(robot.textOf(BEST + FIRST_ROW), "1 - <b>R&D</b>");
    EXPECT_THAT(robot.textOf(BEST + "table/playerNameText2"), testing::MatchesRegex("2 - W{4,12}\\.\\.\\."));
    EXPECT_EQ(robot.textOf(BEST + "table/playerNameText7"), "153 - Me");

    // The event goes straight to the root, so the refusal is checked even if the button itself
    // would not react.
    Main::root().dispatchEvent(ProjectEvent::ahead());
    EXPECT_EQ(Vars::sectionNow, "selectGhost") << "nobody is chosen yet";
    robot.tap(BEST + "table/playerTimeText7");
    EXPECT_TRUE(robot.sees(BEST + "ghostSelected"));
    EXPECT_EQ(Vars::player(2).ghostTime, 30'153);
    robot.ahead();
    EXPECT_EQ(http.last("search/id").fields["id"], "253");
}

TEST_F(Charts, AnEndlessNameIsCutBeforeItIsFitted) {
    http.reply("chart/get", onlyRow(std::string(200'000, 'W')));
    goToOpponents(2);
    // The pattern bounds what is left of 200,000 letters: no more than 100 before the dots.
    EXPECT_THAT(robot.textOf(BEST + FIRST_ROW), testing::MatchesRegex("1 - W{4,100}\\.\\.\\."));
}

TEST_F(Charts, SayWhyTheyHaveNoRows) {
    // An empty list is a valid answer and gets its own text, even if the reply names a current
    // user. A failed status, missing results, one entry of the wrong type among good ones and
    // broken JSON all count as a failed connection, without showing partial rows.
    const std::pair<std::string, const char*> cases[] = {
        {ok({}, entry(1, "Me")), "Empty highscore"},
        {R"({"status":{"result":"ko"},"results":{"list":[]}})", "Connection error"},
        {R"({"status":{"result":"ok"}})", "Connection error"},
        {ok({entry(1, "Fine"), 7}), "Connection error"},
        {"[1,", "Connection error"},
    };
    for (const auto& [reply, status] : cases) {
        http.reply("chart/get", reply);
        robot.tap("home/highscoresButton");
        EXPECT_EQ(robot.textOf(BEST + "loadingText"), status) << reply;
        EXPECT_TRUE(robot.sees(BEST + "loadingText") && !robot.sees(BEST + "table"));
        robot.back();
    }
    // Position 0 means that the player has no rank, so no row is given up for them.
    http.reply("chart/get", ok({entry(1, "First"), entry(2, "Second")}, entry(0, "Unranked")));
    robot.tap("home/highscoresButton");
    EXPECT_EQ(robot.textOf(BEST + FIRST_ROW) + robot.textOf(BEST + "table/playerNameText2"),
              "1 - First2 - Second");
}

TEST_F(Charts, BrowsingTracksChoosesNeitherATrackNorAnOpponent) {
    http.reply("chart/get", onlyRow("Ada"));
    robot.tap("home/highscoresButton");
    for (int page = 0; page < 5; ++page) {
        robot.tap("highscore/trackPicker/nextPageButton");
    }
    robot.tap("highscore/trackPicker/nameText2");
    EXPECT_EQ(robot.textOf("highscore/trackPicker/nameText2"), "Lost Oasis");
    // Five pages on, the second name is track 17, which fits three names a page: 5 * 3 + 2.
    EXPECT_EQ(http.last("week/get").fields["trackId"], "17");
    robot.tap(BEST + FIRST_ROW);
    EXPECT_EQ(Vars::trackId, 0);
    EXPECT_FALSE(Vars::ghostSelected);
}

TEST_F(Charts, OnlyTheNewerOfSuggestionsAndSearchFillsTheRowsAndARepeatIsNotSent) {
    // The pattern covers both search/time, which brings the suggestions, and search/name, so the
    // test decides which reply comes first.
    http.hold("ghosts/search");
    goToOpponents(1);
    EXPECT_EQ(http.last("search/time").fields["amount"], "-1");
    robot.type(SEARCH + "playerNameText", "Ad");
    answer("search/name", onlyRow("Ada"));
    // The suggestions were requested before the search and arrive after it, so they must not
    // replace its rows.
    answer("search/time", onlyRow("Late"));
    EXPECT_EQ(robot.textOf(SEARCH + FIRST_ROW), "Ada");

    robot.tap(SEARCH + FIRST_ROW);
    // Emptying the field drops the chosen opponent, dims the button and asks for suggestions
    // again. Suggested rows carry their position, found ones just the name.
    robot.type(SEARCH + "playerNameText", "");
    EXPECT_FALSE(Vars::ghostSelected);
    EXPECT_NE(Main::root().aheadButton().alpha(), 1);
    answer("search/time", onlyRow("Near"));
    EXPECT_EQ(robot.textOf(SEARCH + FIRST_ROW), "1 - Near");

    robot.type(SEARCH + "playerNameText", "Ad");
    // The result appears at once although requests are held, because the earlier reply for the
    // same text is used again.
    EXPECT_EQ(robot.textOf(SEARCH + FIRST_ROW), "Ada");
    EXPECT_THAT(http.requestsTo("search/name"), SizeIs(1));
}

TEST_F(Charts, ASearchIsKeptOnlyForItsOwnTrackAndLapCount) {
    http.reply("search/name", onlyRow("Ada"));
    http.hold("search/time");
    goToOpponents(1);
    const std::pair<std::function<void()>, bool> changes[] = {
        {[] {}, true}, {[&] { robot.touchTrack(2); }, false}, {[] { Vars::laps = 8; }, false}};
    for (const auto& [change, kept] : changes) {
        robot.type(SEARCH + "playerNameText", "Ad");
        // The place is noted while the row is there. After a change the row may be gone, so the
        // tap later goes to the spot rather than to the part, and it selects an opponent only if
        // the rows were kept.
        const Rectangle row = robot.part(SEARCH + FIRST_ROW).stageBounds();
        robot.back();
        change();
        robot.ahead();
        EXPECT_FALSE(Vars::ghostSelected);
        robot.tap(Point{row.x + 20, row.y + 20});
        EXPECT_EQ(Vars::ghostSelected, kept);
    }
}

TEST_F(Charts, ARaceThatCannotBeRunOffersTheWayBack) {
    const auto race = [](const Json& replay, int rail, int carId) {
        return ok(std::vector<Json>(1, {{"attributes", replay}, {"rail", rail}, {"carId", carId}}));
    };
    http.reply("chart/get", onlyRow("Ada"));
    goToOpponents(4);
    // In turn: no race at all, a rail this track does not offer, a run far too long to expand, and
    // no replay. Rail 2 is accepted on the same track further down.
    for (const std::string& reply :
         {ok({}), race("(1x9)", 3, 1), race("(1x999999999)", 1, 1), race({}, 1, 1)}) {
        http.reply("search/id", reply);
        robot.tap(BEST + FIRST_ROW);
        robot.ahead();
        EXPECT_EQ(robot.textOf("ghostLoading/loadingText"), "Connection error") << reply;
        robot.back();
    }

    http.hold("search/id");
    robot.tap(BEST + FIRST_ROW);
    robot.ahead();
    host.input().hardwareKey(HardwareKey::Back);
    answer("search/id", race("(1x9)", 1, 1));
    // Joining the two strings checks both at once: the screen is still the list, and the replay is
    // still empty.
    EXPECT_EQ(Vars::sectionNow + Vars::player(2).replay, "selectGhost") << "a late reply is ignored";

    http.reply("search/id", race("0(1x5)", 2, 25));
    robot.tap(BEST + FIRST_ROW);
    robot.ahead();
    EXPECT_EQ(Vars::sectionNow, "playGame");
    // A group such as (1x5) expands to five ones, so the whole becomes six ticks.
    EXPECT_EQ(Vars::player(2).replay, "011111");
    EXPECT_EQ(Vars::assignedRails[1], 2);
    // Car 25 does not stop the race; a car within the range takes its place.
    EXPECT_LE(Vars::player(2).car, 24);
}

class PhoneNotice : public GameTest {
protected:
    // The host and the robot are given the same edition, since one is set up before the other
    // starts the game.
    PhoneNotice() : GameTest(Robot::hostFor(Edition::IosPhone)) {
        robot.start({.edition = Edition::IosPhone});
    }

    // The address is the section before which the notice appears. Storing replaces the whole set,
    // so at most one notice is waiting at a time.
    void store(const char* address, Json notice) {
        notice.update({{"text", "Hi"}, {"mode", "singlePlayerMode"}, {"appearingType", "always"}});
        host.stores().texts["remoteNotices"] = writeJson({{"notices", {{address, notice}}}});
    }
};

TEST_F(PhoneNotice, TakesTheSharedButtonsFromTheRaceOverlay) {
    // The race is entered and left once first, so that its overlay already exists when the notice
    // comes up in front of it.
    robot.goToRace(1);
    robot.back();
    store("playGame", {{"link", "https://news.example/"}, {"secondLineButtonText", "READ"}});
    robot.ahead();
    ASSERT_EQ(Vars::sectionNow, "alert");
    robot.ahead();
    EXPECT_THAT(host.system().opened, SizeIs(1));

    // Going back from the notice leads on to the section it was holding up, not to the one before.
    robot.back();
    EXPECT_EQ(Vars::sectionNow, "playGame");
    robot.race(Robot::builtInThrottles());
    EXPECT_EQ(Vars::sectionNow, "result");
}

TEST_F(PhoneNotice, LeavesNothingOfItselfToTheNextOne) {
    // The pattern matches both images, so the first is still loading when its notice is left.
    host.http().hold("slow");
    store("playerOptions",
          {{"link", "https://news.example/"}, {"imageURL", "https://news.example/slow.png"}});
    robot.chooseMode(GameMode::SinglePlayer);
    EXPECT_FALSE(robot.sees("aheadButton"));
    robot.back();

    store("trackOptions", {{"imageURL", "https://news.example/slower.png"}});
    robot.ahead();
    // "slow.png" matches the first image but not "slower.png". Its late failure must not turn the
    // second notice's text into an error, and the tap must not open the first one's link.
    host.http().last("slow.png").fail();
    robot.tap("alert/text");
    EXPECT_EQ(robot.textOf("alert/titleText"), "ATTENTION");
    EXPECT_EQ(robot.textOf("alert/loadingText"), "Loading");
    EXPECT_THAT(host.system().opened, SizeIs(0));
}

TEST_F(PhoneNotice, CannotShowAFileOfThePlayers) {
    store("playerOptions", {{"imageURL", "assets/secret.png"}});
    robot.chooseMode(GameMode::SinglePlayer);
    EXPECT_EQ(robot.textOf("alert/loadingText"), "Connection error");
    // The path is refused before any request is made, and the player sees the same text as for a
    // failed download.
    EXPECT_THAT(host.http().requestsTo("secret"), SizeIs(0));
}

} // namespace
} // namespace rampiro
