#pragma once

#include "support/VirtualScreen.hpp"

/// What is measured on programs of their own, from outside.
namespace rampiro::benchmark {

struct BareLoop {
    double medianFrame = 0; ///< milliseconds
    double peakMegabytes = 0;
};

BareLoop runBareLoop();

/// Milliseconds from starting the game, with no data yet, until the studio's card is on the screen. That is
/// the first frame after the shell's start-up.
double timeStartUp(const VirtualScreen& screen);

/// The share of one core that the game takes, all threads together, on the home screen. Throws
/// std::runtime_error when no music was playing.
double loadOfStillMenu();

} // namespace rampiro::benchmark
