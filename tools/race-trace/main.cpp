/*
 * Drives one car round a track under a scripted throttle and writes a comma-separated line for
 * each tick, then the race time or the word "unfinished". The options arrive as plain text, and
 * traceRace checks the counts and the replay before it builds a host or opens the track, so a bad
 * argument puts no trace on standard output. Failures travel up as exceptions to main, which turns
 * them into one line on the error stream and a failing exit code.
 */
#include "com/project/slot_car_racing/cars/ReplayText.hpp"
#include "platform/core/Strings.hpp"
#include "race/RaceRig.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>

namespace {

using namespace rampiro;

struct Options {
    std::string trackFile;
    std::string laps;
    std::string rail;
    std::string replay;
};

constexpr int MOST_LAPS = 1000;
constexpr int MOST_RAILS = 4;

/// Always decimal: CLI11 would read "010" as eight.
int readCount(const std::string& option, const std::string& text, int most) {
    // Text that is not an integer becomes 0, which is below the least count, so "x" and "0" are
    // refused by the same test.
    const int count = parseInteger(text).value_or(0);
    if (count < 1 || count > most) {
        throw std::invalid_argument(option + ": not a whole number from 1 to " + std::to_string(most));
    }
    return count;
}

std::string readReplay(const std::string& text) {
    const std::optional<std::string> ticks = expandReplay(text);
    if (!ticks) {
        throw std::invalid_argument("--replay: it has a negative count or lasts over an hour");
    }
    // An expansion without ticks passes; the race then has no tick lines and ends as unfinished.
    if (ticks->find_first_not_of("01") != std::string::npos) {
        throw std::invalid_argument("--replay: a tick is neither 0 nor 1");
    }
    return *ticks;
}

void traceRace(const Options& options) {
    const int laps = readCount("--laps", options.laps, MOST_LAPS);
    const int rail = readCount("--rail", options.rail, MOST_RAILS);
    const std::string replay = readReplay(options.replay);
    // The rig uses the host until its destructor has run, so the host has to be declared first.
    headless::HeadlessHost host;
    race::RaceRig rig(host, race::readTrackFile(options.trackFile));

    int tick = 0;
    // The rig calls back before it looks for the finish, so the finishing tick gets its line too.
    const std::optional<int> time = rig.drive(laps, rail, replay, [&] {
        const SlotCarsRaceSnapshot& now = rig.snapshot(rail);
        std::printf("%d,%.6f,%.6f,%.6f,%.6f,%d,%d,%d\n", tick++, now.position, now.car->speed(),
                    now.coordinates.x, now.coordinates.y, now.inputRail, now.lap, now.slidingFrames);
    });
    std::puts(time ? ("time," + std::to_string(*time)).c_str() : "unfinished");
    // Output is buffered, so a full disk may show only at the flush; ferror also remembers a write
    // that failed earlier.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        throw std::runtime_error("cannot write the trace");
    }
}

/// A message may quote the file or an argument, line breaks and all.
std::string onOneLine(std::string message) {
    std::replace_if(
        message.begin(), message.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return message;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app(
        "Races one car alone and prints tick,position,speed,x,y,lane,lap,slidingFrames for each tick.");
    app.add_option("track", options.trackFile, "The track's configuration")->required();
    app.add_option("--laps", options.laps, "How many to race")->required()->type_name("INT");
    app.add_option("--rail", options.rail, "The start rail, from 1")->required()->type_name("INT");
    app.add_option("--replay", options.replay, "The throttle, such as 0111 or 0(1x500)")->required();

    try {
        app.parse(argc, argv);
        traceRace(options);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "race-trace: %s\n", onOneLine(error.what()).c_str());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
