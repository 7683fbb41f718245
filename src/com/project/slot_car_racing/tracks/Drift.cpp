/*
 * Moves a drift angle one tick toward a target that grows with the square of the speed share.
 * nextDriftAngle() finds the target, stepToward() picks the step by where the present angle lies,
 * and a result too small to see becomes 0. No state is kept here, so the caller feeds the last
 * angle back in.
 */
#include "com/project/slot_car_racing/tracks/Drift.hpp"

#include "platform/geom/Matrix.hpp"

#include <algorithm>

namespace rampiro {
namespace {

// Degrees, and degrees a tick.
constexpr double FULL_DRIFT = 45;
constexpr double SWING_OUT = 6;
constexpr double SNAP_ACROSS = 40;
constexpr double FALL_BACK = 6;
constexpr double STRAIGHTEN = 5;
constexpr double STRAIGHT_ENOUGH = 8;
constexpr double CLOSE_ENOUGH = 2;
constexpr double TOO_SMALL_TO_SEE = 3;

/// Tight curves throw the tail out faster.
double tightness(double radius) {
    return std::max((100 - radius) / 100, 0.5);
}

double stepToward(double target, double drift, double radius) {
    if (std::abs(target - drift) < CLOSE_ENOUGH) {
        return target;
    }
    if (target == 0) {
        return std::abs(drift) < STRAIGHT_ENOUGH ? 0 : drift - std::copysign(STRAIGHTEN, drift);
    }

    const double side = std::copysign(1.0, target);
    if (side * drift > side * target) {
        return drift - side * FALL_BACK;
    }
    // At radius 40 the tightness is 0.6: the tail swings out by 3.6 degrees, or by 24 while it
    // still hangs on the other side.
    return drift + side * (side * drift < 0 ? SNAP_ACROSS : SWING_OUT) * tightness(radius);
}

} // namespace

double nextDriftAngle(double drift, double speedShare, const SlotCarsRaceSnapshot& snapshot) {
    const double target = roundHalfUp(snapshot.rightArc * FULL_DRIFT * speedShare * speedShare);
    if (target == drift) {
        return drift;
    }
    const double next = stepToward(target, drift, snapshot.curveRadius);
    return std::abs(next) < TOO_SMALL_TO_SEE ? 0 : next;
}

} // namespace rampiro
