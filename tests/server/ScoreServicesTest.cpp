/*
 * Plays users of the XML score services against a running server: signing up, logging in, saving
 * races and reading the hall of fame. A User carries its cookie from call to call and keeps the
 * last reply, which texts() reads, so a call has to come first. A race passes through
 * raceWillStart, raceEnded and saveData, and the last of these needs a login.
 */
#include "ServerFixture.hpp"

#include <pugixml.hpp>

namespace rampiro::server {
namespace {

/// One client of the messaging edition, with its cookie.
class User {
public:
    explicit User(const Server& server) : _http(server.url()) {}

    // Sends a GET without fields and a POST with them, and tells whether the reply's status is OK.
    bool call(const std::string& service, const Fields& fields = {}) {
        const std::string path = "/pellixServices/" + service + ".aspx?preventCaching=7";
        // A foreign cookie goes first, so the server has to find its own among several.
        const httplib::Headers headers = {{"Cookie", "other=1; " + cookie}};
        const httplib::Result result =
            fields.empty() ? _http.Get(path, headers)
                           : _http.Post(path, headers, httplib::Params(fields.begin(), fields.end()));
        // Throws, so that a missing or unreadable answer cannot pass for a refusal in the tests
        // that expect false.
        if (!result || !_reply.load_string(result->body.c_str())) {
            throw std::runtime_error(service + " did not answer in XML");
        }
        if (const std::string set = result->get_header_value("Set-Cookie"); !set.empty()) {
            // Keeps the name and value and drops the attributes after the first semicolon.
            cookie = set.substr(0, set.find(';'));
        }
        return texts("/*/status") == Rows{"OK"};
    }

    bool signUp(const std::string& name, const Fields& changes = {}) {
        const Fields fields = {{"username", name},
                               {"password", "hairpin bend"},
                               {"email", "a@example.org"},
                               {"name", "A"},
                               {"surname", "B"}};
        return call("register", with(fields, changes));
    }

    bool saveRace(const Fields& race) {
        // Stops at the first step that is refused, so the later ones are not sent.
        return call("raceWillStart", race) && call("raceEnded", race) && call("saveData", race);
    }

    Rows texts(const char* path) const {
        Rows found;
        for (const pugi::xpath_node& element : _reply.select_nodes(path)) {
            found.emplace_back(element.node().child_value());
        }
        return found;
    }

    /// Score, wins, the three best times and the position.
    Rows scores() {
        // The reply to isLogged also carries the scores. A time or position that does not exist
        // yet reads -1.
        EXPECT_TRUE(call("isLogged"));
        return texts("/*/score | /*/wins | /*/*[starts-with(name(), 'track')] | /*/highScorePosition");
    }

    std::string cookie;

private:
    httplib::Client _http;
    pugi::xml_document _reply;
};

Fields race(const std::string& id, int player, int track, int time, bool won) {
    return {{"raceId", id},
            {"playerNumber", std::to_string(player)},
            {"trackId", std::to_string(track)},
            {"raceTiming", std::to_string(time)},
            {"isWinner", won ? "true" : "false"},
            {"replay", "0(1x1500)"}};
}

class ScoreServices : public ServerFixture {
protected:
    void SetUp() override { startServer(); }
};

TEST_F(ScoreServices, OnlyTheRightPasswordOrItsCookieLogsIn) {
    User ada(*server);
    EXPECT_FALSE(ada.call("isLogged"));
    // Each set replaces one field of an otherwise good sign-up.
    for (const Fields& bad :
         std::vector<Fields>{{{"email", "nowhere"}}, {{"password", ""}}, {{"username", " "}}}) {
        EXPECT_FALSE(ada.signUp("Ada", bad));
    }
    ASSERT_TRUE(ada.signUp("<Ada&>"));
    EXPECT_TRUE(ada.call("isLogged"));
    EXPECT_EQ(ada.texts("/*/uid | /*/username"), (Rows{"1", "<Ada&>"}));

    User other(*server);
    // A cookie of the right form with a token the server never gave out. It must not count as a
    // login, as the check before the real login shows.
    other.cookie = "login=" + randomToken();
    // The name is taken even in other capitals, and the attempt must not change the password of
    // the existing user.
    EXPECT_FALSE(other.signUp("<ADA&>", {{"password", "mine now"}}));
    EXPECT_FALSE(other.call("login", {{"username", "<Ada&>"}, {"password", "mine now"}}));
    EXPECT_FALSE(other.call("login", {{"username", "nobody"}, {"password", "hairpin bend"}}));
    EXPECT_FALSE(other.call("isLogged"));
    EXPECT_TRUE(other.call("login", {{"username", "<Ada&>"}, {"password", "hairpin bend"}}));
    EXPECT_EQ(other.scores(), (Rows{"0", "0", "-1", "-1", "-1", "-1"}));

    // By day 31 the login from day 0 has run out, although the cookie is still sent.
    day = 31;
    EXPECT_FALSE(ada.call("isLogged"));

    using enum std::filesystem::perms;
    // Files in the data folder may be read and written by their owner and by nobody else.
    for (const auto& file : std::filesystem::directory_iterator(data)) {
        EXPECT_EQ(file.status().permissions(), owner_read | owner_write) << file.path();
    }

    // The server is closed first, so that the database file is read in its final state.
    server.reset();
    const std::string stored =
        (std::ostringstream() << std::ifstream(data / Server::DATABASE_FILE).rdbuf()).str();
    // Finding the e-mail proves that the search looks at real content. Without it, the absence of
    // the password and of the login token below would prove nothing.
    EXPECT_NE(stored.find("a@example.org"), std::string::npos);
    EXPECT_EQ(stored.find("hairpin bend"), std::string::npos);
    EXPECT_EQ(stored.find(ada.cookie.substr(ada.cookie.find('=') + 1)), std::string::npos);
}

TEST_F(ScoreServices, ARaceIsSavedOnceByALoggedInUserAndHasOneWinner) {
    User ada(*server);
    User bo(*server);
    const Fields win = race("77", 1, 2, 43720, true);
    EXPECT_FALSE(ada.call("raceEnded", win)) << "not started";
    // Tracks go from 1 to 3.
    EXPECT_FALSE(ada.call("raceWillStart", with(win, {{"trackId", "4"}})));
    ASSERT_TRUE(ada.call("raceWillStart", win));
    // The second player has to join a race on the track it was opened with.
    EXPECT_FALSE(bo.call("raceWillStart", race("77", 2, 1, 1, false))) << "another track";
    ASSERT_TRUE(ada.call("raceEnded", win));
    EXPECT_TRUE(ada.call("raceEnded", win)) << "sent again when a login is cancelled";
    EXPECT_FALSE(ada.call("raceEnded", with(win, {{"raceTiming", "1"}})));
    EXPECT_FALSE(ada.call("saveData", win)) << "not logged in";

    ASSERT_TRUE(ada.signUp("Ada"));
    ASSERT_TRUE(bo.signUp("Bo"));
    // The time must be the one given at the end of the race.
    EXPECT_FALSE(ada.call("saveData", with(win, {{"raceTiming", "1"}})));
    EXPECT_TRUE(ada.call("saveData", win));
    // Saving again succeeds but does not count again: Ada still has one win below.
    EXPECT_TRUE(ada.call("saveData", win));
    EXPECT_FALSE(bo.call("saveData", win));
    // Ada has already won race 77, so Bo cannot claim it too. The same race sent as lost is
    // accepted.
    EXPECT_FALSE(bo.saveRace(race("77", 2, 2, 46680, true)));
    EXPECT_TRUE(bo.saveRace(race("77", 2, 2, 46680, false)));

    EXPECT_EQ(ada.scores(), (Rows{"273", "1", "-1", "43720", "-1", "-1"}));
    EXPECT_EQ(bo.scores(), (Rows{"14", "0", "-1", "46680", "-1", "-1"}));
}

TEST_F(ScoreServices, TheHallOfFameRanksThoseWhoHaveRacedEveryTrack) {
    User ada(*server);
    User bo(*server);
    User cy(*server);
    ASSERT_TRUE(ada.signUp("Ada") && bo.signUp("Bo") && cy.signUp("Cy"));
    // Ada and Bo share each race id as players 1 and 2, and Bo wins all three.
    for (int track = 1; track <= 3; ++track) {
        ASSERT_TRUE(ada.saveRace(race(std::to_string(track), 1, track, 60000, false)));
        ASSERT_TRUE(bo.saveRace(race(std::to_string(track), 2, track, 50000 + track, true)));
    }
    // Slower than Bo's 50001 on this track, so his best time must stay. Cy has the fastest time of
    // all but has raced a single track, so he gets no place.
    ASSERT_TRUE(bo.saveRace(race("4", 1, 1, 55000, false)));
    ASSERT_TRUE(cy.saveRace(race("4", 2, 1, 10000, true)));

    ASSERT_TRUE(cy.call("hallOfFame", {{"limit", "10"}, {"pretty", "true"}}));
    // Six values for each user: name, score, wins and the best time on each track.
    EXPECT_EQ(cy.texts("/*/user/*"), (Rows{"Bo", "600", "3", "50001", "50002", "50003", //
                                           "Ada", "0", "0", "60000", "60000", "60000"}));
    ASSERT_TRUE(cy.call("hallOfFame", {{"limit", "1"}}));
    EXPECT_EQ(cy.texts("/*/user/username"), Rows{"Bo"});
    // The position comes last in scores(): Ada is second, and Cy's -1 means unranked.
    EXPECT_EQ(ada.scores().back(), "2");
    EXPECT_EQ(cy.scores().back(), "-1");
}

} // namespace
} // namespace rampiro::server
