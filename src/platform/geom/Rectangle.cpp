/*
 * Joins rectangles and tests them for overlap, working from their edges.
 */
#include "platform/geom/Rectangle.hpp"

#include <algorithm>

namespace rampiro {

Rectangle Rectangle::united(const Rectangle& other) const {
    // When both are empty this one is returned, position included.
    if (other.isEmpty()) {
        return *this;
    }
    if (isEmpty()) {
        return other;
    }
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

bool Rectangle::intersects(const Rectangle& other) const {
    // Strict comparisons, so rectangles that merely share an edge do not intersect.
    return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
}

} // namespace rampiro
