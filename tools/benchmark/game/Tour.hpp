#pragma once

#include "benchmark/game/WindowedGame.hpp"

namespace rampiro::benchmark {

/// Races the tracks in turn, in a hurry but to the finish, and waits for the server to take each race.
/// Answers, for each, the milliseconds from the touch that chose the track to the end of its first frame.
/// From the home screen and back to it.
std::vector<double> tourTracks(WindowedGame& game, int races);

} // namespace rampiro::benchmark
