/*
 * Steps straight along the heading, with y negated because up the screen is negative: distance 10
 * at heading 0 gives (0, -10).
 */
#include "com/project/slot_car_racing/tracks/geom/Line.hpp"

#include <cmath>

namespace rampiro {

Point Line::calculateCoordinates(double distance, double rotation) const {
    return {distance * std::sin(rotation), -distance * std::cos(rotation)};
}

std::string Line::toString() const {
    return "[Class Line] length:" + std::to_string(length);
}

} // namespace rampiro
