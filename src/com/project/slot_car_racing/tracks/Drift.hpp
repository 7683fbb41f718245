#pragma once

#include "com/project/slot_car_racing/race/SlotCarsRaceSnapshot.hpp"

namespace rampiro {

/// How far a car's tail swings out in the next tick, in degrees, given the present angle and the car's share
/// of its top speed. It is for the eye, and for the crashes that the eye expects; it never slows a car.
double nextDriftAngle(double drift, double speedShare, const SlotCarsRaceSnapshot& snapshot);

} // namespace rampiro
