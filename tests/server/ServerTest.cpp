/*
 * Checks the server from outside, through the requests a game makes. Some tests run it inside the
 * test process, where the fixture can restart it; others start the real program, twice at once or
 * to be killed, and learn its address from its output. Those processes work on the fixture's data
 * folder, so once they have ended, an in-process server can open the same data and show what was
 * kept.
 */
#include "ServerFixture.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <future>

namespace rampiro::server {
namespace {

using namespace std::chrono_literals;

/// The real program, on a free port.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& data) {
        std::string words[] = {RAMPIRO_SERVER_PROGRAM, "--port=0", "--module", "", "--data-dir", data};
        std::vector<char*> arguments(std::size(words) + 1);
        std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });

        int output[2];
        // Close-on-exec keeps both ends out of the children; the program gets only the copy made
        // for its standard output.
        EXPECT_EQ(pipe2(output, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        EXPECT_EQ(posix_spawn(&_pid, arguments[0], &actions, nullptr, arguments.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // With this copy open, a program that died early would never bring the pipe to its end,
        // and whenReady would hang.
        close(output[1]);
        _output = output[0];
    }

    ~ServerProcess() {
        end(SIGKILL);
        close(_output);
    }

    /// Waits for the line that says so.
    GameClient whenReady() const {
        std::string line;
        for (char character = 0; read(_output, &character, 1) == 1 && character != '\n';) {
            line += character;
        }
        EXPECT_THAT(line, testing::StartsWith("Listening on http://127.0.0.1:"));
        return GameClient(line.substr(line.find("http")));
    }

    /// Returns the wait status.
    int end(int signal) {
        int status = -1;
        // The exchange lets end be called again, as the destructor does: the second call signals
        // no process and returns -1.
        if (const pid_t pid = std::exchange(_pid, 0); pid > 0) {
            kill(pid, signal);
            waitpid(pid, &status, 0);
        }
        return status;
    }

private:
    pid_t _pid = 0;
    int _output = -1;
};

using Serving = ServerFixture;

TEST_F(Serving, TheSiteIsServedWholeAndNothingOutsideIt) {
    const std::filesystem::path site = folder / "site";
    const std::string program(200000, 'w');
    write(site / "index.html", "<html>");
    write(site / "code/game.wasm", program);
    write(site / "game.js", program);
    // The name begins with that of the site folder, so a check that only compares the start of the
    // path would let it through.
    write(folder / "site-secret", "secret");
    std::filesystem::create_symlink(folder / "site-secret", site / "link");
    GameClient game = startServer({.site = site / ""});

    EXPECT_EQ(game.http.Get("/?mainModuleUrl=x")->body, "<html>");
    for (const auto& [path, type] :
         {std::pair{"/code/game.wasm", "application/wasm"}, {"/game.js", "text/javascript"}}) {
        const auto reply =
            game.http.Get(path, {{"Accept-Encoding", "gzip, br"}, {"Range", "bytes=5-999999"}});
        EXPECT_THAT(reply->get_header_value("Content-Type"), testing::StartsWith(type));
        // Neither the offer of compression nor the range may shorten the answer: all 200000 bytes
        // have to come.
        EXPECT_EQ(reply->get_header_value("Content-Length"), "200000");
        EXPECT_TRUE(reply->body == program);
    }
    for (const std::string& path :
         Rows{"/../site-secret", "/%2e%2e%2fsite-secret", "/code/../../site-secret", "/link", "/code",
              "/index.html%00.js", "/" + (folder / "site-secret").string(), "/" + std::string(8000, 'a')}) {
        EXPECT_EQ(game.http.Get(path)->status, 404) << path;
    }
    EXPECT_TRUE(game.race("Ada", 30000));
}

TEST_F(Serving, StartsAndStopsAtOnceAndKeepsItsPortToItself) {
    for (int round = 0; round < 20; ++round) {
        startServer();
    }
    GameClient game = startServer();
    const int port = std::stoi(server->url().substr(server->url().rfind(':') + 1));
    EXPECT_THROW(Server({.dataFolder = data, .port = port}), std::runtime_error);

    // The connection stays open after the race, so the limit of one second also covers a client
    // that is connected but idle.
    game.http.set_keep_alive(true);
    ASSERT_TRUE(game.race("Ada", 30000));
    const auto asked = std::chrono::steady_clock::now();
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
}

TEST_F(Serving, ABrokenDatabaseIsAnHttpErrorSoThatTheGameKeepsItsRecords) {
    write(data / Server::DATABASE_FILE, std::string(5000, 'x'));
    GameClient game = startServer();
    EXPECT_THROW(server->waitUntilReady(), std::runtime_error);
    // post shows the status, which call would turn into null.
    EXPECT_EQ(game.post(STOP, with(GameClient::STOP_FIELDS, {{"token", md5("")}}))->status, 500);
}

TEST_F(Serving, TwoProcessesShareANewDataFolderAndStopOnASignal) {
    // The second starts without waiting for the first to be ready, so both may set up the data at
    // the same time.
    ServerProcess first(data);
    ServerProcess second(data);
    const auto race = [](const ServerProcess* process, const std::string& team) {
        GameClient game = process->whenReady();
        for (int driver = 0; driver < 20; ++driver) {
            EXPECT_TRUE(game.race(team + std::to_string(driver), 30000));
        }
    };
    std::future<void> reds = std::async(std::launch::async, race, &first, "Red ");
    race(&second, "Blue ");
    reds.get();

    // A wait status of 0 means exit code 0 and no death by the signal.
    EXPECT_EQ(first.end(SIGINT), 0);
    EXPECT_EQ(second.end(SIGTERM), 0);
    EXPECT_EQ(startServer().rows(BEST_EVER, {{"length", "100"}}).size(), 40U);
}

TEST_F(Serving, AKillWhileStoringLosesNothingThatWasAcknowledged) {
    // Writing to a connection whose server was killed could otherwise end the test itself.
    std::signal(SIGPIPE, SIG_IGN);
    const char* wanted = std::getenv("RAMPIRO_KILLS");
    const int kills = wanted != nullptr ? std::stoi(wanted) : 10;
    Rows acknowledged;
    int attempts = 0;
    for (int round = 0; round < kills; ++round) {
        ServerProcess process(data);
        GameClient game = process.whenReady();
        const auto raceOnce = [&] {
            const std::string name = "Driver " + std::to_string(++attempts);
            const bool stored = game.race(name, 30000);
            // Only a confirmed race has to survive; one that the kill cut off may be stored or
            // not.
            if (stored) {
                acknowledged.push_back(name);
            }
            return stored;
        };
        // This comes before the killer starts, so that each round has at least one confirmed race
        // to lose.
        ASSERT_TRUE(raceOnce());
        // Declared after process, the thread is joined before process is destroyed.
        const std::jthread killer([&] {
            // The delay wanders between 0 and 20 ms, to hit different moments of storing: round 3
            // waits 4113 us, and round 15 wraps from 20565 us to 565 us.
            std::this_thread::sleep_for(round * 1371us % 20ms);
            process.end(SIGKILL);
        });
        while (raceOnce()) {
        }
    }

    GameClient game = startServer();
    for (const std::string& name : acknowledged) {
        const Json id = game.results(BEST_EVER, {{"nick", name}})["currentUser"]["id"];
        ASSERT_TRUE(id.is_number()) << name << " is lost";
        EXPECT_EQ(game.results(BY_ID, {{"id", id.dump()}})["list"].at(0)["nick"], name);
    }
    std::cout << acknowledged.size() << " acknowledged races outlived " << kills << " kills\n";
}

} // namespace
} // namespace rampiro::server
