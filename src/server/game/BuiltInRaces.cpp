/*
 * Takes the recorded races out of a module's assets and stores them as the built-in ones. All
 * tracks are read and parsed before the transaction opens, so a line that cannot be read stops the
 * work with the database untouched. A fingerprint of the whole text, kept in built_in_races, shows
 * whether the same set is in already.
 */
#include "server/game/BuiltInRaces.hpp"

#include "platform/library/Module.hpp"
#include "server/Digests.hpp"
#include "server/game/Races.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

namespace rampiro::server {
namespace {

// The pace word in a recorded line selects the robot, which gives the race its name and car.
struct Robot {
    std::string_view pace;
    std::string_view name;
    int car;
};

constexpr Robot ROBOTS[] = {
    {"fast", "Robot Rocket", 4},
    {"medium", "Robot Runner", 3},
    {"slow", "Robot Snail", 2},
};

/// Mapped rather than read: a game that starts this server is loading its own copy at the same moment.
Module readModule(const std::filesystem::path& path) {
    const std::size_t size = std::filesystem::file_size(path);
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    // The mapping stays valid without the descriptor. If open failed, its -1 makes mmap fail as
    // well, so the one check below covers both.
    close(descriptor);
    if (bytes == MAP_FAILED) {
        throw std::runtime_error("cannot read " + path.string());
    }
    // The last owner of the pointer unmaps the bytes, and the view beside it is valid only until
    // then.
    return {std::shared_ptr<void>(bytes, [size](void* mapped) { munmap(mapped, size); }),
            {static_cast<const char*>(bytes), size}};
}

std::string replaysOf(const Module& module, int track) {
    const auto asset =
        std::ranges::find(module.assets(), "Track" + std::to_string(track) + "Replays", &Asset::name);
    // A track without an asset counts as one without races, not as an error.
    return asset == module.assets().end() ? "" : std::string(asset->bytes);
}

/// A line reads "laps rail pace time replay".
Race parseRace(const std::string& line, int track) {
    Race race{.course = {.track = track}};
    std::string pace;
    std::istringstream words(line);
    // The line "4 1 fast 60000 abc" gives 4 laps on rail 1 in 60000 ms for Robot Rocket. A missing
    // or malformed word makes the stream fail, which is tested once after the last.
    words >> race.course.laps >> race.rail >> pace >> race.time >> race.replay;
    const auto* robot = std::ranges::find(ROBOTS, pace, &Robot::pace);
    if (!words || robot == std::end(ROBOTS)) {
        throw std::runtime_error("a recorded race of track " + std::to_string(track) + " cannot be read");
    }
    race.name = robot->name;
    race.car = robot->car;
    return race;
}

} // namespace

void enterBuiltInRaces(Database& database, const std::filesystem::path& mainModule, Moment now) {
    const Module module = readModule(mainModule);
    std::vector<Race> races;
    std::string everything;
    for (int track = 1; track <= Course::TRACKS; ++track) {
        std::istringstream lines(replaysOf(module, track));
        // The null character marks where a track ends, so moving a line from one track to the next
        // changes the fingerprint.
        everything += lines.str() + '\0';
        for (std::string line; std::getline(lines >> std::ws, line);) {
            if (!line.starts_with('#')) {
                races.push_back(parseRace(line, track));
            }
        }
    }

    const std::string version = fingerprint(everything);
    Transaction transaction(database, Transaction::Access::Write);
    if (transaction.query("SELECT 1 FROM built_in_races WHERE fingerprint = ?", version).next()) {
        return;
    }
    // The races and their fingerprint are committed together, so the fingerprint cannot vouch for
    // races that are not in.
    Races(transaction, now).replaceBuiltIn(races);
    transaction.run("DELETE FROM built_in_races");
    transaction.run("INSERT INTO built_in_races VALUES (?)", version);
    transaction.commit();
}

} // namespace rampiro::server
