#pragma once

#include "com/project/slot_car_racing/tracks/bricks/TrackBrick.hpp"
#include "com/project/slot_car_racing/tracks/geom/Arc.hpp"

namespace rampiro {

/// One of the concentric lanes of a curve whose innermost lane has the given radius.
class CurvedTrackBrickRail : public TrackBrickRail {
public:
    CurvedTrackBrickRail(double radius, double angle, int inputRail, bool right) {
        const int lanesInside = right ? TrackBrick::RAILS - 1 - inputRail : inputRail;
        buildLines(Arc(radius + TrackBrick::DISTANCE_BETWEEN_RAILS * lanesInside, angle, right));
    }
};

} // namespace rampiro
