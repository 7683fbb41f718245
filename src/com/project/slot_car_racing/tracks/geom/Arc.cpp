/*
 * Finds the place and heading on an arc by spreading its angle evenly over the truncated length: a
 * right arc of radius 27 through 90 degrees is 42 long, so distance 21 gives 45 degrees and 42
 * gives all 90.
 */
#include "com/project/slot_car_racing/tracks/geom/Arc.hpp"

#include "platform/core/Strings.hpp"
#include "platform/geom/Matrix.hpp"

namespace rampiro {

Point Arc::calculateCoordinates(double distance, double rotation) const {
    const double heading = calculateAngle(distance, rotation);
    return {side() * radius * (1 - std::cos(heading)), -side() * radius * std::sin(heading)};
}

double Arc::calculateAngle(double distance, double rotation) const {
    return side() * (angle * distance / length) + rotation;
}

std::string Arc::toString() const {
    return "[Class Arc] radius:" + numberToString(radius) +
           " angle(in degrees, rounded):" + numberToString(roundHalfUp(toDegrees(angle))) +
           " right:" + (right ? "true" : "false");
}

} // namespace rampiro
