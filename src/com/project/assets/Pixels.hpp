#pragma once

#include "com/project/Vars.hpp"
#include "framework/display/RectangleVisible.hpp"
#include "platform/display/DisplayObject.hpp"

#include <cmath>

namespace rampiro {

/// Halves go upward.
inline double nearestPixel(double coordinate) {
    return std::floor(coordinate + 0.5);
}

inline Point nearestPixel(Point point) {
    return {nearestPixel(point.x), nearestPixel(point.y)};
}

/// The size that the screens lay themselves out for. The phone's is fixed: a smaller one scales the root.
inline Size visibleSize() {
    return Vars::isPhoneLayout() ? Size{960, 640}
                                 : Size{RectangleVisible::width(), RectangleVisible::height()};
}

/// The top-left corner of the visible area, in an object's own coordinates.
inline Point visibleOriginIn(const DisplayObject& object) {
    return object.globalToLocal({RectangleVisible::x(), RectangleVisible::y()});
}

} // namespace rampiro
