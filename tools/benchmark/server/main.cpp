// Times the server's charts and searches over loopback, on a well-used database. Fails when one is too slow.

#include "server/Server.hpp"
#include "server/game/Races.hpp"

#include <httplib.h>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

using namespace rampiro::server;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int RACES = 100'000;
// With 100,000 races, a name has 2.5 of them on average.
constexpr int NAMES = 40'000;
constexpr int FASTEST_MS = 22'000;
constexpr int SLOWEST_MS = 60'000;
// Longer than a week, so that about three races in ten lie outside the last seven days.
constexpr std::chrono::seconds HISTORY = std::chrono::days(10);
constexpr std::size_t REPLAY_SIZE = 400;
constexpr int REQUESTS = 1000;
constexpr Milliseconds LIMIT{10};

/// Everybody starts here, so it gets a third of all races. Every request asks about it.
constexpr Course BUSIEST{1, 4};

constexpr const char* PATHS[] = {"/core/chart/get.aspx", "/core/chart/week/get.aspx",
                                 "/core/ghosts/search/name.aspx", "/core/ghosts/search/time.aspx",
                                 "/core/ghosts/search/id.aspx"};

int between(int lowest, int highest) {
    // Without a seed the generator starts alike in each run, so runs draw the same sequence and
    // their figures can be compared. Both bounds can be drawn.
    static std::mt19937 random;
    return std::uniform_int_distribution(lowest, highest)(random);
}

std::string anyName() {
    return "Driver " + std::to_string(between(1, NAMES));
}

// Writes all races in one transaction, committed after the last. The database is closed when this
// returns, before measure() starts the server on the same folder.
void storeRaces(const std::filesystem::path& file) {
    const Moment now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    Database database(file);
    Transaction transaction(database, Transaction::Access::Write);
    for (int index = 0; index < RACES; ++index) {
        Race race{.name = anyName(),
                  .course = index % 3 == 0 ? BUSIEST : Course{between(1, Course::TRACKS), 4 * between(1, 2)},
                  .rail = 1,
                  .car = 1,
                  .time = between(FASTEST_MS, SLOWEST_MS),
                  .replay = std::string(REPLAY_SIZE, '1')};
        // Spreads the races evenly, oldest first: index 0 is ten days old and index 50,000 five.
        // Multiplying before dividing matters, as index / RACES alone would be 0 for each of them.
        Races races(transaction, now - HISTORY + HISTORY * index / RACES);
        // finish() gets the same race, so the id has to be set before it.
        race.id = races.open(race, std::to_string(index));
        races.finish(race);
    }
    transaction.commit();
}

Milliseconds timeRequest(httplib::Client& client, const char* path) {
    const httplib::Params fields = {{"trackId", std::to_string(BUSIEST.track)},
                                    {"laps", std::to_string(BUSIEST.laps)},
                                    {"length", "7"},
                                    {"nick", anyName()},
                                    {"amount", std::to_string(between(FASTEST_MS, SLOWEST_MS))},
                                    {"id", std::to_string(between(1, RACES))}};
    const auto start = std::chrono::steady_clock::now();
    const httplib::Result reply = client.Post(path, fields);
    // A quick refusal must not pass for a quick answer, so a reply without this mark ends the
    // whole run.
    if (!reply || reply->body.find(R"("result":"ok")") == std::string::npos) {
        throw std::runtime_error(std::string(path) + " did not answer");
    }
    return std::chrono::steady_clock::now() - start;
}

bool measure(const std::filesystem::path& dataFolder) {
    storeRaces(dataFolder / Server::DATABASE_FILE);
    const Server server({.dataFolder = dataFolder});
    server.waitUntilReady();
    httplib::Client client(server.url());

    std::printf("With %d races stored (99%% must be within %.0f ms):\n", RACES, LIMIT.count());
    bool fastEnough = true;
    for (const char* path : PATHS) {
        std::vector<Milliseconds> times(REQUESTS);
        std::ranges::generate(times, [&] { return timeRequest(client, path); });
        std::ranges::sort(times);
        // Of 1000 sorted times this is index 990, so at most nine requests were slower.
        const Milliseconds slow = times[REQUESTS * 99 / 100];
        std::printf("  %-32s median %5.2f ms, 99%% %5.2f ms\n", path, times[REQUESTS / 2].count(),
                    slow.count());
        // A slow path does not stop the loop, so the others are still timed and printed.
        fastEnough = fastEnough && slow <= LIMIT;
    }
    return fastEnough;
}

} // namespace

int main() {
    const auto folder =
        std::filesystem::temp_directory_path() / ("rampiro-charts-" + std::to_string(getpid()));
    // Stays false when measure() throws, so an error also ends in failure.
    bool passed = false;
    try {
        passed = measure(folder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    // Outside the try block, so the folder goes after an error too.
    std::filesystem::remove_all(folder);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
