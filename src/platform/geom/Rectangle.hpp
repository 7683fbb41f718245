#pragma once

#include "platform/geom/Point.hpp"

namespace rampiro {

/// Holds its left and top edges but not its right and bottom ones.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    /// The smallest rectangle around both; an empty one adds nothing.
    Rectangle united(const Rectangle& other) const;
    bool intersects(const Rectangle& other) const;

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

} // namespace rampiro
