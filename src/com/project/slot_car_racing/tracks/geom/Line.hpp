#pragma once

#include "platform/geom/Point.hpp"

#include <string>

namespace rampiro {

/// A straight piece of rail, from its own origin. Heading 0 points up the screen, and positive angles, in
/// radians, turn clockwise.
class Line {
public:
    explicit Line(double exactLength) : length(static_cast<int>(exactLength)) {}
    virtual ~Line() = default;

    virtual Point calculateCoordinates(double distance, double rotation = 0) const;
    Point calculateFirstPointCoordinates(double rotation = 0) const {
        return calculateCoordinates(0, rotation);
    }
    Point calculateEndPointCoordinates(double rotation = 0) const {
        return calculateCoordinates(length, rotation);
    }

    virtual std::string toString() const;

    /// Whole lengths keep recorded races exact.
    const int length;
};

} // namespace rampiro
