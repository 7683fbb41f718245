#pragma once

#include "com/project/slot_car_racing/tracks/bricks/CrossTrackBrick.hpp"
#include "com/project/slot_car_racing/tracks/geom/Arc.hpp"

namespace rampiro {

/// The S-bend that carries a car one lane to the right or to the left.
class ChicaneTrackBrickRail : public TrackBrickRail {
public:
    explicit ChicaneTrackBrickRail(bool right) {
        for (const bool side : {right, !right}) {
            lines.push_back(
                std::make_unique<Arc>(CrossTrackBrick::CHICANE_RADIUS, CrossTrackBrick::CROSS_ANGLE, side));
        }
    }
};

} // namespace rampiro
