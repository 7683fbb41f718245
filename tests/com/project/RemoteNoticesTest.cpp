/*
 * Checks when notices fetched from the server are shown, how their counters last, and how bad
 * replies and bad stored data are handled. The fixture scripts a reply, has it read, and then asks
 * for the notice repeatedly while moving the clock, which turns each rule into a string of ones
 * and zeros.
 */
#include "com/project/RemoteNotices.hpp"

#include "com/project/Vars.hpp"
#include "platform/data/Json.hpp"
#include "support/HeadlessTest.hpp"

namespace rampiro {
namespace {

constexpr double HOUR = 3'600'000;

class Notices : public HeadlessTest {
protected:
    /// Hands a table to the game, as the reply of a new run.
    void publish(const Json& table) {
        host.http().reply("notices/en.aspx", writeJson({{"status", {{"result", "ok"}}}, {"notices", table}}));
        // A readable reply ends the asking, so the flag is cleared to let a later call in the same
        // test ask again.
        Vars::remoteAlertRead = false;
        notices.readAlertFromRemote();
        host.advance(0);
    }

    /// "1" for each of so many checks at which the notice shows, ten hours apart.
    std::string showings(std::string_view address, int checks) {
        std::string shown;
        for (int check = 0; check < checks; ++check) {
            shown += notices.check(address) ? '1' : '0';
            host.system().setDate(host.system().date() + static_cast<std::int64_t>(10 * HOUR));
        }
        return shown;
    }

    RemoteNotices notices;
};

TEST_F(Notices, ShowByTheirRuleModeAndExpiry) {
    Vars::gameMode = GameMode::SinglePlayer;
    // The digits are the checks at 0, 10, 20, 30 and 40 hours. The expiry case has to stay first,
    // because each case moves the clock on by 50 hours. A totTimes of 2 gives three showings.
    const std::pair<Json, const char*> cases[] = {
        {{{"expireDate", "2024-06-13T00:00:00Z"}}, "11000"},
        {Json::object(), "11111"},
        {{{"appearingType", "onceInADay"}}, "10010"},
        {{{"appearingType", "onceForStart"}}, "10000"},
        {{{"appearingType", "onlyTotTimes"}, {"totTimes", 2}}, "11100"},
        {{{"appearingType", "everyTotStarts"}, {"totStarts", "1"}}, "11000"},
        {{{"appearingType", "sometimes"}}, "00000"},
        {{{"mode", "challengeMode"}}, "00000"},
        {{{"text", ""}}, "00000"},
        {{{"expireDate", 1000}}, "00000"},
    };
    for (int id = 0; const auto& [differences, expected] : cases) {
        // Each case has an id of its own, so no counters carry over from the case before.
        Json notice{{"id", ++id}, {"text", "Hi"}, {"mode", "singlePlayerMode"}, {"appearingType", "always"}};
        notice.update(differences);
        publish({{"result", notice}});
        EXPECT_EQ(showings("result", 5), expected) << differences;
    }
}

TEST_F(Notices, KeepTheirCountersWhileTheirIdStaysAndGoWithTheirAddress) {
    Json notice{{"id", 7}, {"text", "Hi"}, {"appearingType", "onlyTotTimes"}, {"totTimes", 0}};
    publish({{"home", notice}});
    EXPECT_EQ(showings("home", 2), "10");
    // The text "7" counts as the same id as the number 7, so the one showing is already used up; 8
    // starts afresh.
    notice["id"] = "7";
    publish({{"home", notice}});
    EXPECT_EQ(showings("home", 1), "0");
    notice["id"] = 8;
    publish({{"home", notice}});
    EXPECT_EQ(showings("home", 1), "1");

    // A notice without a mode showed above, but an empty mode matches none. The home notice is
    // gone because the new table has no entry for it.
    notice.update({{"id", 9}, {"mode", ""}});
    publish({{"alert", notice}});
    EXPECT_EQ(showings("home", 1) + showings("alert", 1), "00");
}

TEST_F(Notices, AreAskedForUntilAReplyCanBeRead) {
    for (const char* reply : {"<html>", "not JSON", R"({"status":{"result":"ko"}})", "unasked"}) {
        host.http().reply("notices", reply);
        notices.readAlertFromRemote();
        host.advance(0);
    }
    // The third reply says "ko" but is readable, so the fourth call sends nothing: 3 requests for
    // 4 calls.
    EXPECT_EQ(host.http().requests().size(), 3U);
    EXPECT_FALSE(host.http().last().fields.contains("engineVersion"));
}

TEST_F(Notices, ABadStoreIsReplacedAndOnlyWebLinksAreKept) {
    for (const char* stored : {R"({"notices":7})", R"({"notices":{"home":[1]}})",
                               R"({"notices":{"home":{"id":1,"text":{},"starts":1e300}}})"}) {
        host.stores().texts["remoteNotices"] = stored;
        EXPECT_FALSE(notices.check("home")) << stored;
        publish({{"home",
                  {{"id", 1}, {"text", "Hi"}, {"appearingType", "always"}, {"link", "file:///etc/passwd"}}}});
        // value() throws if no notice shows, so this also proves that the notice itself is kept
        // and just its link is emptied.
        EXPECT_EQ(notices.check("home").value().link, "") << stored;
    }
}

} // namespace
} // namespace rampiro
