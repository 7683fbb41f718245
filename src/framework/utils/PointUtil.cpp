/*
 * Tests an object against the pointer's place on the stage and measures the angle of a vector.
 */
#include "framework/utils/PointUtil.hpp"

#include "framework/core/TopLevel.hpp"

namespace rampiro {

bool PointUtil::hitTestMouse(const DisplayObject& object, bool byShape) {
    return object.hitTestPoint(TopLevel::stage().pointer(), byShape);
}

double PointUtil::angleBetweenTwoPoints(Point first, std::optional<Point> second, bool inDegrees) {
    const Point vector = second ? *second - first : first;
    // The angle runs from -180 to 180 degrees; (0, 1) gives 90.
    const double radians = std::atan2(vector.y, vector.x);
    return inDegrees ? toDegrees(radians) : radians;
}

} // namespace rampiro
