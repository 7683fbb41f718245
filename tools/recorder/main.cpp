/*
 * Searches for races on one track and prints them to standard output, one race a line. Without
 * --best it finds the best time for each distance and rail, and then drives a slower race for
 * every pace against that time. With --best it prints only the best races themselves. All
 * searching and driving goes through a single RaceRig.
 */
#include "com/project/slot_car_racing/cars/ReplayText.hpp"
#include "race/BestRace.hpp"
#include "race/GhostDriver.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

using namespace rampiro;
using namespace rampiro::race;

constexpr std::array<int, 2> DISTANCES{4, 8};

void printBestRaces(RaceRig& rig, int laps) {
    for (int rail = 1; rail <= rig.numberOfRails(); ++rail) {
        const std::string replay = findBestRace(rig, laps, rail);
        std::printf("%d %d best %d %s\n", laps, rail, timeOf(replay), compactReplay(replay).c_str());
    }
}

void printGhostRaces(RaceRig& rig) {
    std::puts("# The ghosts' races, written by record-replays: laps, rail, pace, milliseconds, throttle.");
    // Counts on through all distances, rails and paces, so each race has a seed of its own. Adding
    // or reordering any of them shifts the seeds of the races that come after.
    unsigned seed = 0;
    for (const int laps : DISTANCES) {
        for (int rail = 1; rail <= rig.numberOfRails(); ++rail) {
            const int best = timeOf(findBestRace(rig, laps, rail));
            std::printf("# %d laps from rail %d take %d at best.\n", laps, rail, best);

            for (const Pace& pace : PACES) {
                // The time aimed at is the best one stretched by the pace: a best of 10000 with
                // slowerBy at 0.1 aims at 11000.
                const std::string replay =
                    driveGhostRace(rig, laps, rail, pace, best * (1 + pace.slowerBy), ++seed);
                // The time printed is the one that the finished replay takes when driven again,
                // not the one aimed at.
                std::printf("%d %d %s %d %s\n", laps, rail, std::string(pace.name).c_str(),
                            rig.drive(laps, rail, replay).value(), compactReplay(replay).c_str());
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string trackFile;
    int bestLaps = 0;
    CLI::App app("Prints the ghosts' races on a track, as its file in assets/replays holds them.");
    app.add_option("track", trackFile, "The track's configuration")->required();
    // The range binds only a value that is given, so the default 0 stays free to mean the ghosts'
    // races.
    app.add_option("--best", bestLaps, "Print instead the best possible race of so many laps from each rail")
        ->check(CLI::Range(1, Vars::MAX_LAPS));
    CLI11_PARSE(app, argc, argv);

    try {
        headless::HeadlessHost host;
        RaceRig rig(host, readTrackFile(trackFile));
        if (bestLaps > 0) {
            printBestRaces(rig, bestLaps);
        } else {
            printGhostRaces(rig);
        }
    } catch (const std::exception& error) {
        // Goes to stderr, to keep the message out of a replay file made by redirecting the output.
        std::fprintf(stderr, "record-replays: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
