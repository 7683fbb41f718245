/*
 * Checks how races are recorded, reported to the server and forgotten. A start request brings back
 * a token, the stop request carries the token's digest with the time, and the record is dropped
 * once the stop has been answered in JSON. Records that miss an answer stay in the store and are
 * taken up again when a later race starts. The tests script the replies and move the clock by
 * hand, since requests and replies wait for it.
 */
#include "com/project/ReplayManager.hpp"

#include "com/project/Vars.hpp"
#include "platform/data/Json.hpp"
#include "support/HeadlessTest.hpp"

namespace rampiro {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

constexpr const char* MD5_OF_ABC = "900150983cd24fb0d6963f7d28e17f72";

class GameRecords : public HeadlessTest {
protected:
    GameRecords() {
        Vars::OS = "android";
        Vars::gameMode = GameMode::MultiPlayer;
        Vars::trackId = 3;
        Vars::trackNumberOfRails = Vars::laps = 4;
        // The first entry is player 1's rail, which the start request reports as "2".
        Vars::assignedRails = {2, 4, 1, 3};
        Vars::player(1).name = "Zoë";
        Vars::player(1).car = 7;
        Vars::player(2).name = "Best Player";
        ReplayManager::init();
    }

    void acknowledgeStarts() {
        http.reply("start.aspx", R"({"status":{"result":"ok"},"results":{"token":"abc"}})");
    }

    /// What the result screen does.
    static void finish(int playerId) {
        ReplayManager::stopGame(Vars::player(playerId).timerId, 43'720, "(1x1531)", false);
        // The id is cleared only after it has named the race to stop. A record whose id a player
        // still holds counts as in use, and the clean-up would halt at it.
        Vars::player(playerId).timerId.reset();
    }

    headless::ScriptedHttp& http = host.http();
};

TEST_F(GameRecords, ARaceIsStartedStoppedWithTheTokensDigestAndThenForgotten) {
    acknowledgeStarts();
    http.reply("stop.aspx", R"({"status":{"result":"ko"}})");
    ReplayManager::startGame(1);
    // A start goes out after a delay, so the clock has to move before there is a request to look
    // at.
    host.advance(3100);
    ReplayManager::startGame(2);
    host.advance(3100);

    const auto starts = http.requestsTo("start.aspx");
    ASSERT_THAT(starts, SizeIs(2));
    EXPECT_THAT(starts[0]->fields, IsSupersetOf(FormVariables{{"nick", "Zoë"},
                                                              {"players", "4"},
                                                              {"trackId", "3"},
                                                              {"rail", "2"},
                                                              {"carId", "7"},
                                                              {"mode", "multiPlayer"},
                                                              {"systemAutoCall", "false"},
                                                              {"platform", "android"},
                                                              {"lang", "en"},
                                                              {"engineVersion", "2"}}));
    // Player 2's name, "Best Player", is replaced by this mask in the request.
    EXPECT_EQ(starts[1]->fields["nick"], "*#*#*#*#");

    ReplayManager::logGameDatas();
    EXPECT_THAT(host.system().traces, testing::Each(Not(HasSubstr(MD5_OF_ABC))));

    finish(1);
    host.advance(0);
    EXPECT_THAT(http.last("stop.aspx").fields, IsSupersetOf(FormVariables{{"token", MD5_OF_ABC},
                                                                          {"amount", "43720"},
                                                                          {"attributes", "(1x1531)"},
                                                                          {"dipendentReplay", "false"}}));
    ASSERT_THAT(ReplayManager::getGameDatas(), SizeIs(1)) << "a refusal is final too";
    EXPECT_EQ(ReplayManager::getGameDatas()[0].playerId, 2);
}

TEST_F(GameRecords, AStopThatIsNotAnsweredInJsonIsSentAgainOnceARun) {
    acknowledgeStarts();
    http.reply("stop.aspx", "Service Unavailable");
    ReplayManager::startGame(1);
    host.advance(3100);
    finish(1);
    for (int race = 0; race < 2; ++race) {
        host.advance(0);
        ReplayManager::startGame(1);
    }
    // One stop comes from the finish and one from the next start; the start after that adds none,
    // and the record stays with its time.
    ASSERT_THAT(http.requestsTo("stop.aspx"), SizeIs(2));
    EXPECT_EQ(http.last("stop.aspx").fields["systemAutoCall"], "true");
    EXPECT_EQ(ReplayManager::getGameDatas().at(0).time, 43'720);
}

TEST_F(GameRecords, ARaceRunOfflineIsSentLaterAndLastsAsLongAsItDid) {
    host.runtime().setRandomSource([] { return 0.5; });
    ReplayManager::startGame(1);
    host.advance(3100);
    finish(1);
    acknowledgeStarts();
    http.reply("stop.aspx", R"({"status":{"result":"ok"}})");

    ReplayManager::startGame(2);
    // With the random source fixed at 0.5 the stored race starts at 2500 ms and stops 43,720 ms
    // later, at 46,220. The two steps reach 46,120 and 46,320, just before and just after it.
    host.advance(2500 + 43'720 - 100);
    EXPECT_EQ(http.last("start.aspx").fields["systemAutoCall"], "true");
    EXPECT_THAT(http.requestsTo("stop.aspx"), IsEmpty());
    host.advance(200);
    EXPECT_EQ(http.last("stop.aspx").fields["amount"], "43720");
    // The record that is left belongs to player 2, whose race has not been stopped.
    EXPECT_THAT(ReplayManager::getGameDatas(), SizeIs(1));
}

TEST_F(GameRecords, TheCleanUpDropsWhatCanNeverBeSentAndStopsAtARecordInUse) {
    // The first two entries have no id, 1 has neither time nor token, and 2 has a time of 0, so
    // these go. Player 2 holds 3, so the clean-up halts there and 4 stays, although it is as bare
    // as 1.
    host.stores().texts["gameData"] = R"({"gameDatas":[
        {"time":5,"token":"t"}, "junk", {"timerId":1}, {"timerId":2,"token":"t","time":0},
        {"timerId":3}, {"timerId":4}]})";
    Vars::player(2).timerId = 3;
    ReplayManager::startGame(1);

    std::vector<ReplayManager::TimerId> ids;
    for (const GameRecord& record : ReplayManager::getGameDatas()) {
        ids.push_back(record.timerId);
    }
    EXPECT_THAT(ids, testing::ElementsAre(3, 4, Vars::player(1).timerId));
    // Player 1's own start is still waiting for the clock, and none of the dropped records was
    // sent.
    EXPECT_THAT(http.requests(), IsEmpty());
}

} // namespace
} // namespace rampiro
