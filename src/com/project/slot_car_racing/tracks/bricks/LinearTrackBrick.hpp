#pragma once

#include "com/project/slot_car_racing/tracks/bricks/LinearTrackBrickRail.hpp"
#include "com/project/slot_car_racing/tracks/bricks/TrackBrick.hpp"

namespace rampiro {

/// A straight.
class LinearTrackBrick : public TrackBrick {
public:
    static constexpr double LENGTH = 128;

    explicit LinearTrackBrick(double exactLength = LENGTH) : length(exactLength) {
        for (int lane = 0; lane < RAILS; ++lane) {
            addRail(std::make_unique<LinearTrackBrickRail>(length), lane);
        }
    }

    const double length;
};

} // namespace rampiro
