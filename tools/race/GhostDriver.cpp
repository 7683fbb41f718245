#include "race/GhostDriver.hpp"

#include "com/project/slot_car_racing/race/SlideRule.hpp"
#include "com/project/slot_car_racing/tracks/bricks/TrackBrick.hpp"
#include "race/BestRace.hpp"
#include "race/Rehearsal.hpp"

#include <random>

namespace rampiro::race {
namespace {

// Nerve is the speed that a driver is happy with in a curve, as a share of what is allowed there with the
// throttle down. Above 1 the driver has learnt to coast through.
constexpr double TIMID = 0.5;
constexpr double FEARLESS = 2.6;
constexpr double NERVE_WAVERS_BY = 0.12;

constexpr int ATTEMPTS = 40;
constexpr double NEAR_ENOUGH = 0.004;

/// No curve is too tight at this share of top speed.
constexpr double ALWAYS_SAFE = 0.45;

class Driver {
public:
    Driver(Rehearsal& rehearsal, const Pace& pace, double nerve, std::mt19937& random)
        : _rehearsal(rehearsal), _pace(pace), _usualNerve(nerve), _random(random) {}

    std::string race(int laps) {
        hold(false, waver(_pace.reaction));
        while (_rehearsal.snapshot().lap < laps) {
            _nerve = _usualNerve * (1 + NERVE_WAVERS_BY * (2 * chance() - 1));
            takeOnePress();
        }
        _replay.resize(_lapEnds.at(static_cast<std::size_t>(laps - 1)));
        return _replay;
    }

private:
    void takeOnePress() {
        const int press = waver(_pace.shortestTouch);
        while (!dares(press)) {
            hold(false, 1);
        }
        hold(true, press);

        const int lap = _rehearsal.snapshot().lap;
        while (dares(1) && _rehearsal.snapshot().lap <= lap + 1) {
            hold(true, 1);
        }
        hold(false, waver(_pace.shortestTouch));
    }

    /// Whether the car could still coast through whatever comes after a press of that length.
    bool dares(int press) {
        const Rehearsal::Moment now = _rehearsal.save();
        const double easySpeed = ALWAYS_SAFE * std::min(_nerve, 1.0) * Car::MAX_SPEED;

        bool calm = true;
        for (int tick = 0; calm && (tick < press || _rehearsal.car().speed() > easySpeed); ++tick) {
            calm = _rehearsal.tick(tick < press) && isComfortable();
        }
        _rehearsal.restore(now);
        return calm;
    }

    bool isComfortable() const {
        const SlotCarsRaceSnapshot& snapshot = _rehearsal.snapshot();
        const CurveLimit* limit =
            snapshot.trackBrick->slideDisabled ? nullptr : curveLimitFor(snapshot.curveRadius);
        return limit == nullptr || _rehearsal.car().speed() <= limit->heldShare * _nerve * Car::MAX_SPEED;
    }

    void hold(bool throttle, int ticks) {
        for (int tick = 0; tick < ticks; ++tick) {
            _rehearsal.tick(throttle);
            _replay += throttle ? '1' : '0';
            _lapEnds.resize(static_cast<std::size_t>(_rehearsal.snapshot().lap), _replay.size());
        }
    }

    /// From so many ticks to half as many again.
    int waver(int ticks) { return static_cast<int>(std::lround(ticks * (1 + chance() / 2))); }
    double chance() { return static_cast<double>(_random()) / std::mt19937::max(); }

    Rehearsal& _rehearsal;
    const Pace& _pace;
    double _usualNerve;
    double _nerve = 1;
    std::mt19937& _random;
    std::string _replay;
    std::vector<std::size_t> _lapEnds; ///< the replay's length at each
};

} // namespace

std::string driveGhostRace(RaceRig& rig, int laps, int rail, const Pace& pace, double wantedTime,
                           unsigned seed) {
    Rehearsal rehearsal(rig, rail);
    const Rehearsal::Moment start = rehearsal.save();
    const auto errorOf = [wantedTime](const std::string& replay) { return timeOf(replay) / wantedTime - 1; };

    std::mt19937 random(seed);
    std::string nearest;
    double nerve = 1;
    for (int attempt = 0; attempt < ATTEMPTS && std::abs(errorOf(nearest)) > NEAR_ENOUGH; ++attempt) {
        rehearsal.restore(start);
        const std::string replay = Driver(rehearsal, pace, nerve, random).race(laps);
        if (std::abs(errorOf(replay)) < std::abs(errorOf(nearest))) {
            nearest = replay;
        }
        nerve = std::clamp(nerve * (1 + 2 * errorOf(replay)), TIMID, FEARLESS);
    }
    return nearest;
}

} // namespace rampiro::race
