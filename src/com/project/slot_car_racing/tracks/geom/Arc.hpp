#pragma once

#include "com/project/slot_car_racing/tracks/geom/Line.hpp"

namespace rampiro {

/// A circular piece of rail, stretched so that it is swept in exactly its whole length.
class Arc : public Line {
public:
    Arc(double arcRadius, double arcAngle, bool turnsRight)
        : Line(arcRadius * arcAngle), radius(arcRadius), angle(arcAngle), right(turnsRight) {}

    /// With a rotation the arc begins elsewhere on its circle, not at the origin.
    Point calculateCoordinates(double distance, double rotation = 0) const override;

    /// The heading at that distance.
    double calculateAngle(double distance, double rotation = 0) const;

    /// The change of heading from end to end.
    double fittingAngle() const { return side() * angle; }
    int side() const { return right ? 1 : -1; }

    std::string toString() const override;

    const double radius;
    const double angle;
    const bool right;
};

} // namespace rampiro
