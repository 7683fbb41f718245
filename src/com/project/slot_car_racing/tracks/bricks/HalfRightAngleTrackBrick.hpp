/*
 * Fixes the sweep at pi / 4: with radius 27 the innermost lane is 21.2 long, cut to 21.
 */
#pragma once

#include "com/project/slot_car_racing/tracks/bricks/CurvedTrackBrick.hpp"

namespace rampiro {

/// A curve of 45 degrees.
class HalfRightAngleTrackBrick : public CurvedTrackBrick {
public:
    explicit HalfRightAngleTrackBrick(bool turnsRight, double innerRadius = SMALLEST_RAIL_RADIUS)
        : CurvedTrackBrick(std::numbers::pi / 4, turnsRight, innerRadius) {}
};

} // namespace rampiro
