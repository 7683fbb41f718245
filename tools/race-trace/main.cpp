#include "com/project/slot_car_racing/cars/ReplayText.hpp"
#include "race/RaceRig.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

using namespace rampiro;

struct Options {
    std::string trackFile;
    int laps = 0;
    int rail = 0;
    std::string replay;
};

std::string readReplay(const std::string& text) {
    const std::optional<std::string> ticks = expandReplay(text);
    if (!ticks) {
        throw std::invalid_argument("--replay: it has a negative count or lasts over an hour");
    }
    if (ticks->find_first_not_of("01") != std::string::npos) {
        throw std::invalid_argument("--replay: a tick is neither 0 nor 1");
    }
    return *ticks;
}

void traceRace(const Options& options) {
    const std::string replay = readReplay(options.replay);
    headless::HeadlessHost host;
    race::RaceRig rig(host, race::readTrackFile(options.trackFile));

    int tick = 0;
    const std::optional<int> time = rig.drive(options.laps, options.rail, replay, [&] {
        const SlotCarsRaceSnapshot& now = rig.snapshot(options.rail);
        std::printf("%d,%.6f,%.6f,%.6f,%.6f,%d,%d,%d\n", tick++, now.position, now.car->speed(),
                    now.coordinates.x, now.coordinates.y, now.inputRail, now.lap, now.slidingFrames);
    });
    std::puts(time ? ("time," + std::to_string(*time)).c_str() : "unfinished");
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app(
        "Races one car alone and prints tick,position,speed,x,y,lane,lap,slidingFrames for each tick.");
    app.add_option("track", options.trackFile, "The track's configuration")->required();
    app.add_option("--laps", options.laps)->required()->check(CLI::Range(1, 1000));
    app.add_option("--rail", options.rail, "The start rail")->required()->check(CLI::Range(1, 4));
    app.add_option("--replay", options.replay, "The throttle, such as 0111 or 0(1x500)")->required();

    try {
        app.parse(argc, argv);
        traceRace(options);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "race-trace: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
