/*
 * Decides whether a car loses its grip in a bend. The curve radius picks the limit of a lane, the
 * car's speed is held against it, and the ticks spent over it are counted in the car itself, so
 * losesGrip changes state although its snapshot is const. Each call counts as one tick, so an
 * extra call uses up the allowance sooner.
 */
#include "com/project/slot_car_racing/race/SlideRule.hpp"

#include "com/project/Vars.hpp"
#include "com/project/slot_car_racing/cars/Car.hpp"
#include "com/project/slot_car_racing/tracks/bricks/TrackBrick.hpp"

namespace rampiro {
namespace {

constexpr double ANY_SPEED = std::numeric_limits<double>::infinity();

// From the innermost lane outward.
using LaneLimits = std::array<CurveLimit, 4>;
constexpr LaneLimits FOUR_RAIL_LIMITS{{
    {0.45, 0.65, 1},
    {0.65, ANY_SPEED, 3},
    {0.75, ANY_SPEED, 5},
    {0.95, ANY_SPEED, 300},
}};
constexpr LaneLimits TWO_RAIL_LIMITS{{
    {0.5, 0.7, 1},
    {0.7, ANY_SPEED, 2},
    {0.75, ANY_SPEED, 5},
    {0.95, ANY_SPEED, 300},
}};

constexpr int TICKS_FORGIVEN_PER_TICK = 2;

/// A car this far through a brick is let out of it.
constexpr double SAFE_FROM = 0.75;

bool exceeds(const CurveLimit& limit, const Car& car) {
    return car.speed() > (car.accelerating ? limit.heldShare : limit.coastingShare) * car.maxSpeed;
}

/// The ticks that the car may stay over the limit; none while it is under it.
std::optional<int> allowanceOverTheLimit(const SlotCarsRaceSnapshot& snapshot, bool knocked) {
    if (snapshot.slidingFrames > 0) {
        return 0;
    }
    if (snapshot.trackBrick->slideDisabled && !knocked) {
        return std::nullopt;
    }
    const CurveLimit* limit = curveLimitFor(snapshot.curveRadius);
    if (limit == nullptr || !exceeds(*limit, *snapshot.car)) {
        return std::nullopt;
    }
    return limit->allowedTicks;
}

} // namespace

const CurveLimit* curveLimitFor(double curveRadius) {
    // Written as a negation so that an unset radius, which is NaN, counts as a straight along with
    // zero and below.
    if (!(curveRadius > 0)) {
        return nullptr;
    }
    const LaneLimits& limits = Vars::trackNumberOfRails == 2 ? TWO_RAIL_LIMITS : FOUR_RAIL_LIMITS;
    std::size_t lane = 0;
    while (lane + 1 < limits.size() && curveRadius > TrackBrick::laneX(static_cast<int>(lane))) {
        ++lane;
    }
    return &limits[lane];
}

bool losesGrip(const SlotCarsRaceSnapshot& snapshot, bool knocked) {
    int& ticksOver = snapshot.car->slideAllowedFrames;
    const std::optional<int> allowance = allowanceOverTheLimit(snapshot, knocked);
    if (!allowance) {
        ticksOver = std::max(ticksOver - TICKS_FORGIVEN_PER_TICK, 0);
        return false;
    }
    // With 1 allowed tick the first one over is forgiven and the second gives way; a tick under
    // the limit takes 2 off the count.
    if (++ticksOver <= *allowance) {
        return false;
    }
    ticksOver = 0;
    // On a brick 200 long a car past 150 stays on, and its count starts again from 0.
    return !(snapshot.positionOnTrackBrick > SAFE_FROM * snapshot.trackBrickLength);
}

} // namespace rampiro
