#pragma once

#include "com/project/slot_car_racing/tracks/bricks/CurvedTrackBrickRail.hpp"

namespace rampiro {

/// A curve through an angle in radians; the radius is that of its innermost lane.
class CurvedTrackBrick : public TrackBrick {
public:
    /// Of the track that is being built.
    static inline double SMALLEST_RAIL_RADIUS = 27;

    CurvedTrackBrick(double sweep, bool turnsRight, double innerRadius = SMALLEST_RAIL_RADIUS)
        : angle(sweep), right(turnsRight), radius(innerRadius) {
        buildRails(
            [this](int lane) { return std::make_unique<CurvedTrackBrickRail>(radius, angle, lane, right); });
    }

    double turn() const override { return toDegrees(right ? angle : -angle); }

    const double angle;
    const bool right;
    const double radius;
};

} // namespace rampiro
