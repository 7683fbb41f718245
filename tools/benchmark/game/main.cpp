// Measures the game in its real window, on a virtual screen, and fails when a figure misses its limit.

#include "benchmark/game/Measures.hpp"
#include "benchmark/game/Programs.hpp"
#include "benchmark/game/RacingMinute.hpp"
#include "benchmark/game/Tour.hpp"
#include "com/project/Vars.hpp"

#include <SDL.h>
#include <malloc.h>

#include <cstdio>

namespace {

using namespace rampiro;
using namespace rampiro::benchmark;

constexpr Size SCREEN{1280, 800};
constexpr int STARTS = 7;
constexpr int MORE_RACES = 200;

struct Limit {
    const char* what;
    double most;
    const char* unit;
    int decimals;
};

constexpr Limit START_UP{"process start to start-up done", 500, "ms", 0};
constexpr Limit STILL_MENU{"a still menu, music playing", 5, "%", 1};
constexpr Limit FRAME{"a race frame, to the bare loop's", 1.5, "x", 2};
constexpr Limit PACE{"pace over a minute, off 35 by", 0.1, "/s", 3};
constexpr Limit LOST_FRAMES{"frames lost in that minute", 0, "", 0};
constexpr Limit LATE_TOUCHES{"touches that miss the next tick", 0, "", 0};
constexpr Limit TRACK_CHOICE{"choosing a track to its first frame", 250, "ms", 0};
constexpr Limit MEMORY{"peak memory above the bare loop's", 100, "MB", 1};
/// Not none, but 10 KB a race: the loading manager keeps an item for each call, and the server caches the
/// race.
constexpr Limit GROWTH{"growth over 200 more races", 2, "MB", 2};

bool allPassed = true;

/// The remark is a format for printf.
template <typename... Details>
void printRow(const Limit& limit, double figure, const char* remark, Details... details) {
    const bool passed = figure <= limit.most;
    allPassed = allPassed && passed;
    std::printf("%-36s %7.*f %-2s %5g %-2s  %s  ", limit.what, limit.decimals, figure, limit.unit, limit.most,
                limit.unit, passed ? "pass" : "MISS");
    std::printf(remark, details...);
    std::puts("");
    std::fflush(stdout);
}

/// What the game holds on to, without what comes and goes: its spare textures and the sounds of the last
/// race.
double heldMegabytes(WindowedGame& game) {
    constexpr double UNTIL_SOUNDS_END = 6000;
    SDL_Event dropTextures{.type = SDL_RENDER_DEVICE_RESET};
    SDL_PushEvent(&dropTextures);
    game.advance(UNTIL_SOUNDS_END);
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void measureProgram(const VirtualScreen& screen) {
    std::vector<double> starts(STARTS);
    std::ranges::generate(starts, [&] { return timeStartUp(screen); });
    printRow(START_UP, median(starts), "median of %d, the slowest %.0f ms", STARTS, std::ranges::max(starts));
    printRow(STILL_MENU, 100 * loadOfStillMenu(), "%s", "of one core");
}

/// The bare loop runs before and after, so that both meet about the same load on the machine.
BareLoop measureRacing(WindowedGame& game) {
    const BareLoop before = runBareLoop();
    const RacingMinute minute = raceForAMinute(game);
    const double bareFrame = (before.medianFrame + runBareLoop().medianFrame) / 2;
    if (minute.touches == 0 || minute.recordsReported == 0) {
        throw std::runtime_error("the race had no touches or no replies");
    }
    printRow(FRAME, minute.medianFrame / bareFrame, "medians of %.2f and %.2f ms", minute.medianFrame,
             bareFrame);
    printRow(PACE, std::abs(minute.ticksPerSecond - Runtime::FRAME_RATE), "%.3f ticks a second",
             minute.ticksPerSecond);
    printRow(LOST_FRAMES, minute.lostFrames, "%d races saved and reported; the longest frame %.1f ms",
             minute.recordsReported, minute.longestFrame);
    printRow(LATE_TOUCHES, minute.lateTouches, "of %d", minute.touches);
    return before;
}

void measureTours(WindowedGame& game, const BareLoop& bare) {
    const std::vector<double> choices = tourTracks(game, Vars::numberOfTracks);
    const double peak = peakMegabytes();
    printRow(TRACK_CHOICE, std::ranges::max(choices), "the slowest of %zu, the median %.0f ms",
             choices.size(), median(choices));
    printRow(MEMORY, peak - bare.peakMegabytes, "%.0f MB after all tracks, and %.0f MB", peak,
             bare.peakMegabytes);

    const double held = heldMegabytes(game);
    tourTracks(game, MORE_RACES);
    const double growth = heldMegabytes(game) - held;
    printRow(GROWTH, growth, "of the heap in use; the peak rose by %.1f MB", peakMegabytes() - peak);
}

} // namespace

int main() {
    try {
        const VirtualScreen screen(SCREEN);
        // A frame is timed without its wait for the display.
        setenv("SDL_RENDER_VSYNC", "0", 1);
        std::printf("%-33s %10s %8s\n", "In a window of 1280 x 800", "measured", "limit");
        measureProgram(screen);
        WindowedGame game(SCREEN);
        measureTours(game, measureRacing(game));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "game-benchmark: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return allPassed ? EXIT_SUCCESS : EXIT_FAILURE;
}
