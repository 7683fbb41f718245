/*
 * Fixes the sweep at pi / 2: with radius 27 the innermost lane is 42.4 long, cut to 42.
 */
#pragma once

#include "com/project/slot_car_racing/tracks/bricks/CurvedTrackBrick.hpp"

namespace rampiro {

/// A curve of 90 degrees.
class RightAngleTrackBrick : public CurvedTrackBrick {
public:
    explicit RightAngleTrackBrick(bool turnsRight, double innerRadius = SMALLEST_RAIL_RADIUS)
        : CurvedTrackBrick(std::numbers::pi / 2, turnsRight, innerRadius) {}
};

} // namespace rampiro
