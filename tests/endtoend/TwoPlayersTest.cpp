/*
 * Runs a complete contest between two friends on one machine: two forked game processes joined by
 * a local link, and a real server in a third. In each game process a script drives a contestant
 * through dialogs, races and saving, while the parent waits for both and judges them by their exit
 * statuses. The scripts have no other contact, so an invitation sent in one must be answered in
 * the other, in the same order. Moments of the countdowns come back to the parent through files in
 * the shared temporary folder.
 */
#include "com/project/Vars.hpp"
#include "com/project/slot_car_racing/cars/Car.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "hosts/native/EnetLink.hpp"
#include "platform/channel/PeerChannel.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Trace.hpp"
#include "robot/Contestant.hpp"
#include "support/ChildProcess.hpp"
#include "support/TemporaryFolder.hpp"

#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace rampiro {
namespace {

using native::EnetLink;
using testing::HasSubstr;

// The speed of whoever is meant to lose, so it must stay below Car::MAX_SPEED.
constexpr double BRISK = 8.5;

/// Milliseconds on a clock that all processes share.
double machineClock() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Hurries through whatever the player does, and waits for the other in real time as a window would.
class PacedHost : public headless::DrivenHost {
public:
    Runtime& runtime() override { return _host.runtime(); }
    void launch(const std::string& modulePath) override { _host.launch(modulePath); }

    // Time inside the game is simulated here and runs ahead. The short real sleep gives the other
    // processes a turn.
    bool runUntil(const Condition& condition, double limit) override {
        rest();
        return _host.runUntil(condition, limit);
    }

    bool waitUntil(const Condition& condition, double limit) override {
        const double start = machineClock();
        // Ties the game's clock to the real one without a jump. If the game stands at 9000 when
        // the machine says 5000, the offset is 4000, and 20 ms later the game is set to 9020.
        const double offset = runtime().now() - start;
        while (!condition() && machineClock() - start < limit) {
            rest();
            _host.system().setClock(machineClock() + offset);
            // Has to be taken before update(), which runs what is due and so moves the next
            // deadline. A deadline still ahead counts as 0.
            lateness = std::max(0.0, runtime().now() - runtime().nextDeadline());
            runtime().update();
            _host.advance(0);
        }
        // Asks once more, so a condition met by the last pass counts even if the limit has just
        // run out.
        return condition();
    }

    /// By how much a busy machine has held up what is running now.
    double lateness = 0;

private:
    static void rest() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

    headless::HeadlessHost _host{{.realHttp = true}};
};

/// One game, with the robot at its controls.
struct Client {
    void await(const std::function<bool()>& condition) {
        // Waits up to a minute of real time. A failed ASSERT leaves only this function, so the
        // script goes on to its next step with the failure recorded.
        ASSERT_TRUE(host.waitUntil(condition, 60'000)) << "the dialog says: " << player.dialog();
    }

    void awaitDialog(std::string_view words) {
        await([&] { return player.dialogSays(words); });
    }

    /// As the game does when its window is closed, or it is told to end: the friend hears a goodbye.
    static void quit() { PeerChannel::instance().close(); }

    /// Again and again: the friend may not be there yet, may still be saving, or may say no.
    void ask() {
        // Each pass invites, waits until the friend's answer is in, and returns unless the friend
        // was not ready. Ok is pressed only between two passes, to clear that message before the
        // next try.
        for (;; player.press("Ok")) {
            player.tap("playButton");
            await([&] { return !player.dialogSays("deve confermare"); });
            if (!player.dialogSays("non è ancora pronto")) {
                return;
            }
            // The condition is never true, so this is a pause of 200 ms in which the game keeps
            // running and the link stays served.
            host.waitUntil([] { return false; }, 200);
        }
    }

    // Must stay ahead of player, which is built on it.
    PacedHost host;
    Contestant player{host};
};

/// Two game processes and the server's, all on this machine.
class TwoPlayers : public testing::Test {
protected:
    using Script = std::function<void(Client&)>;

    TwoPlayers() {
        // The server picks its own free port, so its address is known only from the first line it
        // prints. Reading that line also holds the test back until the server has spoken.
        const std::string line(trimmed(_server.readLine()));
        _serverUrl = line.substr(line.find("http"));
    }

    /// The two exit statuses.
    std::pair<int, int> play(const Script& inviter, const Script& invited) {
        // Opened before the forks and on a port chosen by the system. The first child inherits the
        // open link, and the second can ask its copy for the port to connect to.
        EnetLink invitation(EnetLink::Role::Inviter, {"127.0.0.1", 0}, "CODE");
        const pid_t first = spawn([&] { run(invitation, inviter); });
        const pid_t second = spawn([&] {
            EnetLink link(EnetLink::Role::Invited, {"127.0.0.1", invitation.port()}, "CODE");
            run(link, invited);
        });
        // These are raw wait statuses, not exit codes: a clean exit is 0, an exit with 1 usually
        // shows as 256, and death by a signal shows the number of the signal.
        std::pair<int, int> statuses;
        waitpid(first, &statuses.first, 0);
        waitpid(second, &statuses.second, 0);
        return statuses;
    }

    void openAccount(const std::string& username, const std::string& password) const {
        const httplib::Params form{{"username", username},
                                   {"password", password},
                                   {"email", "a@example.org"},
                                   {"name", "A"},
                                   {"surname", "B"}};
        const httplib::Result reply = httplib::Client(_serverUrl).Post("/pellixServices/register.aspx", form);
        ASSERT_TRUE(reply);
        ASSERT_THAT(reply->body, HasSubstr("<status>OK"));
    }

    /// The account's standing, as the server tells it on a login.
    std::string standingOf(const std::string& username, const std::string& password) const {
        const httplib::Result reply =
            httplib::Client(_serverUrl)
                .Post("/pellixServices/login.aspx",
                      httplib::Params{{"username", username}, {"password", password}});
        // Without a reply the body is empty, so the caller's text match fails instead of reading a
        // reply that is not there.
        return reply ? reply->body : "";
    }

    // Call this after play(), when both children have ended and their files are complete. A line
    // holds the moment of one countdown and the lateness at that time, and a missing line fails
    // the test.
    void expectCountdownsTogether(int races) const {
        std::ifstream inviter(startsFile(true));
        std::ifstream invited(startsFile(false));
        for (int race = 0; race < races; ++race) {
            std::array<double, 2> moment{};
            std::array<double, 2> lateness{};
            ASSERT_TRUE(inviter >> moment[0] >> lateness[0] && invited >> moment[1] >> lateness[1]);
            std::printf("The countdowns began %.1f ms apart.\n", std::abs(moment[0] - moment[1]));
            // Allows one frame plus the larger of the two delays. With delays of 3 and 12 ms, the
            // countdowns may lie one frame and 12 ms apart.
            EXPECT_NEAR(moment[0], moment[1],
                        1000.0 / Runtime::FRAME_RATE + std::max(lateness[0], lateness[1]));
        }
    }

private:
    static pid_t spawn(const std::function<void()>& body) {
        // Output still in the buffer would otherwise be copied by the fork and printed by both
        // processes.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            // In the child, an escaped exception is turned into a test failure, which the exit
            // status then carries to the parent.
            setEscapedErrorHandler([](const std::exception& error) { ADD_FAILURE() << error.what(); });
            guarded(body);
            std::fflush(nullptr);
            // Leaves at once, so the child does not go on with the parent's remaining tests or
            // clean up the parent's objects. This skips the usual flush, hence the one above.
            _exit(HasFailure() ? 1 : 0);
        }
        return child;
    }

    // The body of a game process. The link is attached and the countdown wait set before the game
    // starts, and the listener is in place before the script can begin a race.
    void run(EnetLink& link, const Script& script) const {
        Client client;
        PeerChannel::instance().attach(link);
        Vars::waitingForTheCountdownStart = 1500;
        client.player.start({.edition = Edition::Messenger, .serverUrl = _serverUrl});

        std::ofstream starts(startsFile(link.isInviter()));
        PeerChannel::instance().addEventListener(ChannelEvent::SYNCHRONIZED_EVENT_STARTED, [&] {
            // Ending with endl writes the line out at once, so it is on disk even if the process
            // is killed later.
            starts << std::fixed << machineClock() << ' ' << client.host.lateness << std::endl;
        });
        script(client);
    }

    std::filesystem::path startsFile(bool inviter) const {
        return _folder.path() / (inviter ? "inviter" : "invited");
    }

    // Declared before the server, which is given its path. Members are destroyed in reverse order,
    // so the folder outlasts the server's process object.
    TemporaryFolder _folder;
    ChildProcess _server{
        {RAMPIRO_SERVER_PROGRAM, "--port", "0", "--data-dir", _folder.path(), "--module", ""}};
    std::string _serverUrl;
};

void expectResult(Client& client, bool won) {
    // Waits for either outcome, so a wrong one fails at once with its text and not after a
    // minute's wait.
    client.await(
        [&] { return client.player.dialogSays("hai vinto") || client.player.dialogSays("hai perso"); });
    EXPECT_THAT(client.player.dialog(), HasSubstr(won ? "hai vinto" : "hai perso"));
}

void expectSaved(Client& client, bool won) {
    client.await([] { return Vars::sectionNow == "highscore"; });
    EXPECT_EQ(Vars::savedRaceResult, won);
    // A quick friend's next invitation takes the place of the last words.
    if (!client.player.dialogSays("accetti la sfida")) {
        client.host.tap(client.player.part("waiter/buttons/Classifica"));
    }
}

void expectHallOfFame(Client& client, const std::string& ownPosition) {
    const Contestant& player = client.player;
    // The condition also acts. If only the first place is listed, the other friend's result has
    // not arrived yet, so it goes home and back to have the list shown anew. While nothing is
    // listed it just waits.
    client.await([&] {
        if (!player.sees("highscore/info2") && player.sees("highscore/info1")) {
            client.player.tap("sectionButtons/homeButton");
            client.player.tap("sectionButtons/highscoreButton");
        }
        return player.sees("highscore/info2") && player.sees("highscore/infoUser");
    });
    EXPECT_EQ(player.textOf("highscore/info1/nicknameText"), "Anna");
    EXPECT_EQ(player.textOf("highscore/info1/winsText"), "2");
    // The name contains a character that is special in markup and has to come through unchanged.
    EXPECT_EQ(player.textOf("highscore/info2/nicknameText"), "Bruno <3");
    EXPECT_EQ(player.textOf("highscore/info2/winsText"), "1");
    EXPECT_EQ(player.textOf("highscore/infoUser/positionText"), ownPosition);
}

/// Anna invites and wins on the first and the last track; Bruno wins in between.
void raceAndSave(Client& client, bool isAnna, int trackId, const std::function<void()>& signIn = {}) {
    // For Anna this is true on tracks 1 and 3 and false on 2. For Bruno both sides are false on
    // track 2, which makes him the winner there.
    const bool wins = isAnna == (trackId != 2);
    if (isAnna) {
        client.player.chooseTrack(trackId);
    }
    client.player.race(wins ? Car::MAX_SPEED : BRISK);
    if (wins) {
        client.player.press("Ok");
    }
    // Only the first race passes a sign-in. The outcome is checked before it, and saving is
    // awaited after it. Later races go straight to the saved result.
    if (signIn) {
        expectResult(client, wins);
        signIn();
    }
    expectSaved(client, wins);
}

// The two scripts mirror each other. Bruno invites first and is turned down once, which his ask()
// overcomes by trying again. He also invites to the second race, and Anna to the third. Anna
// creates her account inside the game, while Bruno's exists beforehand and his first login uses a
// wrong password.
TEST_F(TwoPlayers, RaceFromTheInvitationToTheHallOfFame) {
    const auto anna = [](Client& client) {
        client.player.press("Non ora");
        client.player.press("Sì");
        raceAndSave(client, true, 1, [&] {
            client.player.press("Registrati");
            client.player.register_({"Anna", "segreto", "anna@example.org", "Anna", "Bianchi"});
        });
        client.player.press("Sì");
        raceAndSave(client, true, 2);
        client.ask();
        raceAndSave(client, true, 3);
        expectHallOfFame(client, "1");
    };

    openAccount("Bruno <3", "lampo");
    const auto bruno = [](Client& client) {
        client.ask();
        raceAndSave(client, false, 1, [&] {
            client.player.logIn("Bruno <3", "tuono");
            client.player.logIn("Bruno <3", "lampo");
        });
        client.ask();
        raceAndSave(client, false, 2);
        client.player.press("Sì");
        raceAndSave(client, false, 3);
        expectHallOfFame(client, "2");
    };

    EXPECT_EQ(play(anna, bruno), std::pair(0, 0));
    expectCountdownsTogether(3);
}

// The quitter is the faster driver, so the win can only come from his leaving. The server is asked
// after both processes have ended, and a count of exactly 1 shows that the win was not saved
// twice.
TEST_F(TwoPlayers, AFriendWhoQuitsInMidRaceLeavesAWinThatIsSavedOnce) {
    openAccount("Anna", "segreto");
    const auto stayer = [](Client& client) {
        client.player.press("Sì");
        client.player.chooseTrack(1);
        client.player.race(BRISK);
        expectResult(client, true);
        client.player.logIn("Anna", "segreto");
        expectSaved(client, true);
    };
    const auto quitter = [](Client& client) {
        client.ask();
        client.player.race(Car::MAX_SPEED, 200);
        Client::quit();
    };
    EXPECT_EQ(play(stayer, quitter), std::pair(0, 0));
    EXPECT_THAT(standingOf("Anna", "segreto"), HasSubstr("<wins>1</wins>"));
}

// A killed process cannot say goodbye, so the survivor has to notice the silence by itself, end
// the race and return home.
TEST_F(TwoPlayers, AFriendKilledInMidRaceIsMissed) {
    const auto survivor = [](Client& client) {
        client.player.press("Sì");
        client.player.chooseTrack(1);
        client.player.race(BRISK, 100);
        client.awaitDialog("ha chiuso il gioco");
        client.player.press("Ok");
        EXPECT_EQ(Vars::sectionNow, "home");
        EXPECT_EQ(SlotCarsRaceManager::instance().raceStatus(), RACE_STOPPED);
    };
    const auto victim = [](Client& client) {
        client.ask();
        client.player.race(BRISK, 100);
        // Ends the process on the spot, before its own exit status could be set. That is why the
        // test expects the number of the signal as the victim's status.
        std::raise(SIGKILL);
    };
    EXPECT_EQ(play(survivor, victim), std::pair(0, SIGKILL));
}

} // namespace
} // namespace rampiro
