/*
 * Gives every lane a straight of the same length; the brick keeps the exact figure, while its
 * rails are measured in whole pixels, cut down.
 */
#pragma once

#include "com/project/slot_car_racing/tracks/bricks/LinearTrackBrickRail.hpp"
#include "com/project/slot_car_racing/tracks/bricks/TrackBrick.hpp"

namespace rampiro {

/// A straight.
class LinearTrackBrick : public TrackBrick {
public:
    static constexpr double LENGTH = 128;

    explicit LinearTrackBrick(double exactLength = LENGTH) : length(exactLength) {
        buildRails([this](int /*lane*/) { return std::make_unique<LinearTrackBrickRail>(length); });
    }

    const double length;
};

} // namespace rampiro
