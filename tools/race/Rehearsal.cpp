/*
 * Steps one car by calling the manager's frame handler directly, without the host's clock. Callers
 * save a moment, try some ticks and restore it. A slide is reported by an event during the tick,
 * which is why tick clears the flag first and reads it afterwards.
 */
#include "race/Rehearsal.hpp"

namespace rampiro::race {

Rehearsal::Rehearsal(RaceRig& rig, int rail) : _manager(rig.manager()) {
    rig.prepare(std::numeric_limits<int>::max(), {{rail}});
    rig.countDown();
    _snapshot = &rig.snapshot(rail);
    _manager.addEventListener(SlotCarsEvent::CAR_WILL_SLIDE, {this, &Rehearsal::manager_carWillSlideHandler});
}

bool Rehearsal::tick(bool throttle) {
    _slid = false;
    RaceRig::setThrottle(1, throttle);
    _manager.enterFrameHandler();
    return !_slid;
}

Rehearsal::Moment Rehearsal::save() const {
    return {*_snapshot, _manager.framePassedFromStart, car().speed(), car().slideAllowedFrames,
            car().turboOnStart};
}

void Rehearsal::restore(const Moment& moment) {
    *_snapshot = moment.snapshot;
    _manager.framePassedFromStart = moment.tick;

    Car& driven = *_snapshot->car;
    driven.setSpeed(moment.speed);
    driven.slideAllowedFrames = moment.ticksOverLimit;
    driven.turboOnStart = moment.hasTurbo;
    // A moment does not include the replay, so it is emptied rather than wound back.
    driven.replay.clear();
}

void Rehearsal::manager_carWillSlideHandler() {
    // It counts as a slide only if the car was still accelerating when the event came.
    _slid = std::exchange(_snapshot->car->accelerating, false);
}

} // namespace rampiro::race
