#pragma once

#include "framework/core/StaticOnly.hpp"
#include "platform/display/DisplayObject.hpp"

namespace rampiro {

/// Carries points between the coordinates of display objects and those of the stage.
class PointUtil : public StaticOnly<PointUtil> {
public:
    static Point toLocal(const DisplayObject& object, Point point = {}) {
        return object.globalToLocal(point);
    }
    static Point toGlobal(const DisplayObject& object, Point point = {}) {
        return object.localToGlobal(point);
    }

    static Point alignToParent(const DisplayObject& object, Point point) {
        return object.matrix().transformPoint(point);
    }

    static Point convertToDisplayobject(const DisplayObject& from, const DisplayObject& to,
                                        Point point = {}) {
        return toLocal(to, toGlobal(from, point));
    }

    static bool hitTestMouse(const DisplayObject& object, bool byShape = false);

    /// Of the vector from the first point to the second, or of the first alone; clockwise from the x axis.
    static double angleBetweenTwoPoints(Point first, std::optional<Point> second = {}, bool inDegrees = true);
};

} // namespace rampiro
