#pragma once

#include "com/project/Vars.hpp"
#include "framework/display/RectangleVisible.hpp"
#include "platform/display/DisplayObject.hpp"

namespace rampiro {

/// Halves go upward.
inline Point nearestPixel(Point point) {
    return {roundHalfUp(point.x), roundHalfUp(point.y)};
}

/// The size that the screens lay themselves out for. The phone's is fixed: a smaller one scales the root.
inline Size visibleSize() {
    return Vars::isPhoneLayout() ? Vars::PHONE_SCREEN
                                 : Size{RectangleVisible::width(), RectangleVisible::height()};
}

/// The top-left corner of the visible area, in an object's own coordinates.
inline Point visibleOriginIn(const DisplayObject& object) {
    return object.globalToLocal({RectangleVisible::x(), RectangleVisible::y()});
}

} // namespace rampiro
