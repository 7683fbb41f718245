#pragma once

#include "com/project/slot_car_racing/race/SlotCarsRaceSnapshot.hpp"

namespace rampiro {

/// How fast a lane may be taken.
struct CurveLimit {
    double heldShare;     ///< of top speed, throttle down
    double coastingShare; ///< of top speed, throttle up
    int allowedTicks;     ///< over the limit before the car slides
};

/// Null on a straight.
const CurveLimit* curveLimitFor(double curveRadius);

/// Keeps the count of a car's ticks over the limit, and says whether its grip gives way in this one. Where
/// sliding is disabled there is no limit, except for a car that has been knocked.
bool losesGrip(const SlotCarsRaceSnapshot& snapshot, bool knocked);

} // namespace rampiro
