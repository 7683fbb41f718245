#pragma once

#include "race/RaceRig.hpp"

namespace rampiro::race {

/// The throttle of the fastest race from a rail that a search finds, one character a tick. It flutters in
/// ways that no finger can, so it is the yardstick for tracks and ghosts, not a ghost itself. Throws
/// std::runtime_error for a track on which no lap ever counts.
std::string findBestRace(RaceRig& rig, int laps, int rail);

/// The race time of a replay that ends with its finishing tick, in whole milliseconds.
int timeOf(std::string_view replay);

} // namespace rampiro::race
