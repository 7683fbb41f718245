#pragma once

#include "com/project/slot_car_racing/tracks/bricks/CrossTrackBrick.hpp"
#include "com/project/slot_car_racing/tracks/geom/Arc.hpp"

namespace rampiro {

/// The S-bend that carries a car one lane to the right or to the left.
class ChicaneTrackBrickRail : public TrackBrickRail {
public:
    explicit ChicaneTrackBrickRail(bool right) {
        buildLines(Arc(CrossTrackBrick::CHICANE_RADIUS, CrossTrackBrick::CROSS_ANGLE, right),
                   Arc(CrossTrackBrick::CHICANE_RADIUS, CrossTrackBrick::CROSS_ANGLE, !right));
    }
};

} // namespace rampiro
