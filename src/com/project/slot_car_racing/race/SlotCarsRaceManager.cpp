/*
 * Runs the life of a race around one shared manager: countdown, pause, close and the sending of
 * events. startCountDownRace clears the state, attaches the frame tick and starts the timer; once
 * the timer has reached its last count, the next tick turns the status to running. The timer's
 * count thus decides whether the cars are released, and a pause has to stop either the ticks or
 * the timer. Events go out through dispatchSlotCarsEvent, for one snapshot or for each car of the
 * track.
 */
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"

#include "com/project/slot_car_racing/tracks/TrackController.hpp"

#include <algorithm>

namespace rampiro {
namespace {

WeakRef<SlotCarsRaceManager> theManager;

} // namespace

SlotCarsRaceManager& SlotCarsRaceManager::instance() {
    if (!theManager) {
        throw std::logic_error("[SlotCarsRaceManager] the race manager has not been built yet");
    }
    return *theManager.get();
}

void SlotCarsRaceManager::setInstance(SlotCarsRaceManager* manager) {
    theManager = manager;
}

SlotCarsRaceManager::SlotCarsRaceManager(const Placement& placement) : DisplayObject(placement) {
    // A manager built while another is registered gets no timer listeners and skips the reset,
    // which would release the throttles that the players hold.
    if (theManager) {
        return;
    }
    theManager = this;
    _startRaceTimer.addEventListener(Timer::TIMER, {this, &SlotCarsRaceManager::startRaceTimer_timerHandler});
    _startRaceTimer.addEventListener(Timer::TIMER_COMPLETE,
                                     {this, &SlotCarsRaceManager::startRaceTimer_timerCompleteHandler});
    _resetRace();
}

void SlotCarsRaceManager::setTrackController(std::shared_ptr<TrackController> controller) {
    _trackController = std::move(controller);
}

void SlotCarsRaceManager::startCountDownRace() {
    setRaceStatus(RACE_RESETTING);
    // The reset leaves the status at RACE_STOPPED, and RACE_COUNT_DOWN_START is set only after the
    // timer has been reset: with an old count of 5 still standing, a tick would take the cars as
    // released.
    _resetRace();
    attachTick();
    dispatchSlotCarsEvent(SlotCarsEvent::RACE_WILL_START_SOON);
    _startRaceTimer.reset();
    _startRaceTimer.start();
    setRaceStatus(RACE_COUNT_DOWN_START);
    alreadyDispatchedRaceCompletedFromAllPlayers = false;
}

void SlotCarsRaceManager::pauseRace() {
    _removeInputListeners();
    // Once the cars are released the ticks are the clock, and before that the timer is. In a pause
    // of the countdown the ticks stay attached.
    if (carsAreReleased()) {
        detachTick();
    } else if (_raceStatus == RACE_COUNT_DOWN_START) {
        _startRaceTimer.stop();
    }
    paused = true;
}

void SlotCarsRaceManager::endPause() {
    _addInputListeners();
    if (carsAreReleased()) {
        attachTick();
    } else if (_raceStatus == RACE_COUNT_DOWN_START) {
        _startRaceTimer.start();
    }
    paused = false;
}

void SlotCarsRaceManager::closeRace() {
    detachTick();
    _startRaceTimer.reset();
    _resetRace();
    paused = false;
}

void SlotCarsRaceManager::prepareCars() {
    if (_trackController) {
        _trackController->prepareCars();
    }
}

void SlotCarsRaceManager::clear() {
    detachTick();
    _startRaceTimer.removeEventListener(Timer::TIMER,
                                        {this, &SlotCarsRaceManager::startRaceTimer_timerHandler});
    _startRaceTimer.removeEventListener(Timer::TIMER_COMPLETE,
                                        {this, &SlotCarsRaceManager::startRaceTimer_timerCompleteHandler});
}

void SlotCarsRaceManager::setRaceStatus(RaceStatus status) {
    // The new status is stored before the event, so listeners that ask for it get the new one.
    // Setting the same status again sends nothing.
    if (std::exchange(_raceStatus, status) != status) {
        dispatchSlotCarsEvent(SlotCarsEvent::RACE_STATUS_CHANGE);
    }
}

int SlotCarsRaceManager::userRank() const {
    if (!_trackController) {
        return 0;
    }
    const TrackModel& model = _trackController->model;
    for (std::size_t index = 0; index < model.carsOnRails(); ++index) {
        if (model.cars[index]->asUserCar()) {
            const double usersSpeed = model.cars[index]->averageSpeed;
            // Strictly faster cars count, so equals share a place: with averages of 3.2, 3.0 and
            // 3.0, a user at 3.0 is second.
            const auto isAhead = [usersSpeed](const auto& car) { return car->averageSpeed > usersSpeed; };
            return 1 + static_cast<int>(std::count_if(model.cars.begin(), model.cars.end(), isAhead));
        }
    }
    return 0;
}

void SlotCarsRaceManager::validateGhostCar(double averageSpeed) {
    _reportedAverageSpeed = averageSpeed;
    setRemoteCarsValid(true);
}

void SlotCarsRaceManager::invalidateGhostCar() {
    setRemoteCarsValid(false);
}

void SlotCarsRaceManager::dispatchSlotCarsEvent(std::string_view type, SlotCarsRaceSnapshot* snapshot,
                                                SlotCarsEvent::Data data) {
    if (snapshot != nullptr) {
        _triggerSlotCarsEvent(type, *snapshot, data);
    } else if (const std::shared_ptr<TrackController> track = _trackController) {
        for (const auto& car : track->model.cars) {
            // This snapshot carries little but the car, the track and the race clock; its position
            // is still NaN. It is gone after its dispatch, so a listener must not keep the
            // pointer.
            SlotCarsRaceSnapshot fresh(car.get());
            fresh.trackController = track.get();
            _triggerSlotCarsEvent(type, fresh, data);
        }
    }
}

void SlotCarsRaceManager::_resetRace() {
    setRaceStatus(RACE_STOPPED);
    framePassedFromStart = 0;
    framePassedFromEnd = 0;
    carsCompletedRace = 0;
    secondCarAverageSpeed = 0;
    _reportedAverageSpeed.reset();
    _firstGhostSlowingDown = true;
    releaseThrottles();
}

void SlotCarsRaceManager::_triggerSlotCarsEvent(std::string_view type, SlotCarsRaceSnapshot& snapshot,
                                                SlotCarsEvent::Data data) {
    // A finished car keeps its time while the clock runs on for the others.
    if (!snapshot.raceIsJustFinished) {
        snapshot.raceTiming = raceTiming();
    }
    SlotCarsEvent event(type);
    event.slotCarsRaceSnapshot = &snapshot;
    event.raceStatus = _raceStatus;
    event.data = data;
    dispatchHere(event);
}

void SlotCarsRaceManager::startRaceTimer_timerHandler() {
    // A count of 1 leaves 4 seconds, the last count of 5 leaves 0.
    dispatchSlotCarsEvent(SlotCarsEvent::RACE_START_COUNTDOWN, nullptr,
                          {.secondsMissing = _countDownCount - _startRaceTimer.currentCount()});
}

void SlotCarsRaceManager::startRaceTimer_timerCompleteHandler() {
    dispatchSlotCarsEvent(SlotCarsEvent::RACE_START);
}

void SlotCarsRaceManager::attachTick() {
    addEventListener(Event::ENTER_FRAME, {this, &SlotCarsRaceManager::enterFrameHandler});
}

void SlotCarsRaceManager::detachTick() {
    removeEventListener(Event::ENTER_FRAME, {this, &SlotCarsRaceManager::enterFrameHandler});
}

/// The lights go out between two ticks, and the status only follows with the next.
bool SlotCarsRaceManager::carsAreReleased() const {
    return _raceStatus == RACE_RUNNING || (_raceStatus == RACE_COUNT_DOWN_START && publicRaceIsRunning());
}

void SlotCarsRaceManager::setRemoteCarsValid(bool valid) {
    if (!_trackController) {
        return;
    }
    for (const auto& car : _trackController->model.cars) {
        if (!car->asUserCar()) {
            car->valid = valid;
        }
    }
}

} // namespace rampiro
