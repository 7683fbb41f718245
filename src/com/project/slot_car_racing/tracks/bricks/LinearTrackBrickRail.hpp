/*
 * Makes a rail of one Line, which drops the fraction: 74.06 stays in lineLength, but length()
 * gives 74.
 */
#pragma once

#include "com/project/slot_car_racing/tracks/bricks/TrackBrickRail.hpp"

namespace rampiro {

/// A straight lane.
class LinearTrackBrickRail : public TrackBrickRail {
public:
    explicit LinearTrackBrickRail(double exactLength) : lineLength(exactLength) {
        buildLines(Line(lineLength));
    }

    const double lineLength;
};

} // namespace rampiro
