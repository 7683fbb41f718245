/*
 * Takes cars off their rail and puts them back. Lost grip or a knock starts a slide, slidingFrames
 * counts it, and at framesOnSliding the car returns to the place held in its snapshot. A user's
 * car is checked while it is driven, knocks on crossings after all cars have moved, and both go
 * through _checkCarSliding.
 */
#include "com/project/Vars.hpp"
#include "com/project/slot_car_racing/race/CrossingCrash.hpp"
#include "com/project/slot_car_racing/race/SlideRule.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "com/project/slot_car_racing/tracks/TrackView.hpp"
#include "platform/core/Trace.hpp"

namespace rampiro {

bool SlotCarsRaceManager::_checkCarSliding(SlotCarsRaceSnapshot& snapshot, bool forced, bool fromBehind) {
    const Car& car = *snapshot.car;
    if (car.cantSliding || Vars::drawingTracks) {
        return false;
    }

    // losesGrip stands first because it keeps the count of ticks, which a knock must not skip.
    const bool slides = losesGrip(snapshot, forced) || forced;
    if (slides && snapshot.slidingFrames == 0 && car.suspendSlidingFor == 0) {
        startSlide(snapshot, fromBehind);
    }
    if (snapshot.slidingFrames > 0) {
        ++snapshot.slidingFrames;
        _trackController->view.manageSliding(snapshot);
    }
    // A new slide leaves its first call at 2, so with one call a tick it reaches 50 on the 49th. A
    // second call in the same tick, after a knock, cannot end it.
    if (snapshot.slidingFrames >= framesOnSliding && snapshot.lastFrameSlidingCheck != framePassedFromStart) {
        putBack(snapshot);
    }

    snapshot.lastFrameSlidingCheck = framePassedFromStart;
    return snapshot.slidingFrames != 0;
}

void SlotCarsRaceManager::startSlide(SlotCarsRaceSnapshot& snapshot, bool fromBehind) {
    if (fromBehind) {
        snapshot.doubled = true;
        dispatchSlotCarsEvent(SlotCarsEvent::CAR_DOUBLED, &snapshot);
        snapshot.slidingFrames = 1;
        return;
    }

    dispatchSlotCarsEvent(SlotCarsEvent::CAR_WILL_SLIDE, &snapshot);
    // Read after the event, so a listener can still lift the throttle. A coasting car stays on its
    // rail, even when knocked on a crossing.
    if (snapshot.car->accelerating) {
        dispatchSlotCarsEvent(SlotCarsEvent::CAR_SLIDE, &snapshot);
        snapshot.slidingFrames = 1;
    }
}

void SlotCarsRaceManager::putBack(SlotCarsRaceSnapshot& snapshot) {
    _trackController->view.placeOnSlotCarsRaceSnapshotCoordinates(snapshot);
    dispatchSlotCarsEvent(SlotCarsEvent::CAR_SLIDE_END, &snapshot);
    snapshot.slidingFrames = 0;
    snapshot.doubled = false;
}

void SlotCarsRaceManager::_checkSpecialSliding(const TrackModel& model) {
    const auto knocked = checkCarsCrossingCrash(model);
    if (knocked.empty()) {
        return;
    }

    std::string line = "CROSS CRASH";
    for (const auto& snapshot : knocked) {
        line += " " + snapshot->car->toString();
    }
    trace(line);

    for (const auto& snapshot : knocked) {
        snapshot->car->affectedByOpponents = true;
        _checkCarSliding(*snapshot, true);
    }
}

} // namespace rampiro
