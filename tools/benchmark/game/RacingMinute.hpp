#pragma once

#include "benchmark/game/WindowedGame.hpp"

namespace rampiro::benchmark {

struct RacingMinute {
    double medianFrame = 0; ///< milliseconds
    double longestFrame = 0;
    double ticksPerSecond = 0;
    int lostFrames = 0;
    int recordsReported = 0; ///< each with four saves and two replies
    int touches = 0;
    int lateTouches = 0; ///< that the car did not obey in the next tick
};

/// Races against three ghosts for a minute by the real clock, with touches that go through SDL's event queue,
/// while other races are saved and reported to the server. From the home screen and back to it.
RacingMinute raceForAMinute(WindowedGame& game);

} // namespace rampiro::benchmark
