/*
 * Advances the race by a tick. Each racing car has its throttle sampled, is driven by its own
 * speed or by the other client's reports, and has its snapshot filled by the track; then come the
 * end of the race, the counters and the knocks on crossings. framePassedFromStart is the time for
 * replays, averages and results. It goes up only after the cars have been handled, so the first
 * running tick sees 0.
 */
#include "com/project/Vars.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "com/project/slot_car_racing/tracks/TrackController.hpp"
#include "framework/core/TopLevel.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Trace.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>

namespace rampiro {
namespace {

// A remote car closes this share of the gap to its reported place in a tick, at no more than this speed.
constexpr double CATCH_UP_SHARE = 0.12;
constexpr double CATCH_UP_SPEED = 1.5 * Car::MAX_SPEED;

} // namespace

void SlotCarsRaceManager::enterFrameHandler() {
    for (int tick = 0; tick < _timeScale; ++tick) {
        _frameTick();
    }
}

void SlotCarsRaceManager::_frameTick() {
    // The stopwatch still runs from the tick before, so this field shows the time from one tick to
    // the next, and the one at the end shows this tick's work alone.
    showReadout("tlText");
    _execution.emplace();

    // A listener may hand the manager another track in the middle of the tick.
    const std::shared_ptr<TrackController> track = _trackController;
    if (_raceStatus == RACE_STOPPED || !track || track->model.pastSlotCarsRaceSnapshots.empty()) {
        return;
    }

    // Read before the cars are driven, because checkAllFinished resets the timer. The tick that
    // ends the race is thereby still counted in framePassedFromStart, and in framePassedFromEnd as
    // well.
    const bool countdownComplete = publicRaceIsRunning();
    if (countdownComplete) {
        setRaceStatus(RACE_RUNNING);
    }

    checkAllFinished(tickCars(*track).get());
    if (countdownComplete) {
        ++framePassedFromStart;
    }
    if (_raceStatus == RACE_ENDED) {
        ++framePassedFromEnd;
    }
    if (!Vars::drawingTracks) {
        _checkSpecialSliding(track->model);
    }

    showReadout("asText");
}

/// Gives the snapshot of the last car that raced.
std::shared_ptr<SlotCarsRaceSnapshot> SlotCarsRaceManager::tickCars(TrackController& track) {
    const TrackModel& model = track.model;
    std::shared_ptr<SlotCarsRaceSnapshot> snapshot;

    for (std::size_t index = 0; index < model.carsOnRails(); ++index) {
        Car& car = *model.cars[index];
        if (!car.isRacing()) {
            continue;
        }

        sampleThrottle(car);
        snapshot = model.snapshotOf(car);
        if (car.asUserCar()) {
            driveUserCar(*snapshot);
        } else {
            driveRemoteCar(*snapshot, model.laps);
        }
        dispatchSlotCarsEvent(SlotCarsEvent::RACE_ENTER_FRAME, snapshot.get());
        track.fillSlotCarsRaceSnapshot(*snapshot);
        if (car.asUserCar() && !snapshot->raceIsJustFinished) {
            checkFinish(*snapshot, model.laps);
        }
    }
    return snapshot;
}

void SlotCarsRaceManager::sampleThrottle(Car& car) const {
    if (!car.raceRunning && car.suspendAccelerating) {
        car.accelerating = false;
        return;
    }

    bool heldAtTheStart = false;
    if (car.isGhost) {
        car.accelerating = car.replayAccelerates(framePassedFromStart);
        heldAtTheStart = car.replayAccelerates(0);
    } else if (const PlayerSlot* player = Vars::findPlayer(car.playerId)) {
        car.accelerating = player->touchPointID != PlayerSlot::NO_TOUCH;
        heldAtTheStart = car.accelerating && framePassedFromStart == 0;
    }

    // The turbo is lost by a throttle already down in the first running tick; one pressed and let
    // go during the countdown costs nothing.
    if (heldAtTheStart && publicRaceIsRunning()) {
        car.turboOnStart = false;
    }
}

void SlotCarsRaceManager::driveUserCar(SlotCarsRaceSnapshot& snapshot) {
    if (publicRaceIsRunning()) {
        dispatchSlotCarsEvent(SlotCarsEvent::REPLAY_MANAGEMENT, &snapshot);
    }
    snapshot.pastSlidingFrames = snapshot.slidingFrames;
    if (_checkCarSliding(snapshot)) {
        snapshot.car->setSpeed(0);
    }
    snapshot.position += snapshot.car->speed();
}

/// Reports come twice a second, and taken as they stand each would make the car jump, forward or back.
void SlotCarsRaceManager::followReportedSpeed(const SlotCarsRaceSnapshot& snapshot) {
    const int ticks = framePassedFromStart + framePassedFromEnd;
    if (!_reportedAverageSpeed || ticks == 0) {
        return;
    }
    const double reported = *_reportedAverageSpeed;
    // The gap is measured to the place that the reported average gives for the tick before. With
    // 10 reported at tick 101 and the car at 950, the gap is 50, the step 10 + 6 = 16 unless
    // capped, and the new average 966 / 101. A car too far ahead waits, as the step is never below
    // 0.
    const double gap = reported * (ticks - 1) - snapshot.position;
    const double step = std::clamp(reported + gap * CATCH_UP_SHARE, 0.0, CATCH_UP_SPEED);
    secondCarAverageSpeed = (snapshot.position + step) / ticks;
}

void SlotCarsRaceManager::driveRemoteCar(SlotCarsRaceSnapshot& snapshot, int laps) {
    Car& car = *snapshot.car;
    if (!car.valid) {
        return;
    }

    if (!snapshot.raceIsJustFinished) {
        followReportedSpeed(snapshot);
        const double position = secondCarAverageSpeed * (framePassedFromStart + framePassedFromEnd);
        car.averageSpeed = secondCarAverageSpeed;
        // The speed follows from the new place, so it equals the distance moved in this tick.
        car.setSpeed(position - snapshot.position);
        snapshot.position = position;
    }

    if (snapshot.lap >= laps) {
        snapshot.raceIsJustFinished = true;
        // In the first tick past the finish the car has already been moved above; from the next on
        // it rolls by the speed it has left.
        if (!std::exchange(_firstGhostSlowingDown, false)) {
            snapshot.position += car.speed();
        }
        car.setSpeed(car.speed() - car.speedDecrement);
    }
}

void SlotCarsRaceManager::checkFinish(SlotCarsRaceSnapshot& snapshot, int laps) {
    Car& car = *snapshot.car;
    if (framePassedFromStart > 0) {
        car.averageSpeed = snapshot.position / framePassedFromStart;
    }
    if (snapshot.lap < laps || _raceStatus == RACE_ENDED) {
        return;
    }

    trace("RACE FINISHED: in " + numberToString(raceTiming()));
    snapshot.raceIsJustFinished = true;
    // Set by hand, since the event leaves the time of a finished car alone; 350 ticks give about
    // 10000 ms. Listeners of RACE_END find carsCompletedRace still without this car.
    snapshot.raceTiming = raceTiming();
    dispatchSlotCarsEvent(SlotCarsEvent::RACE_END, &snapshot);
    ++carsCompletedRace;
    car.raceCompleted = true;
}

void SlotCarsRaceManager::checkAllFinished(SlotCarsRaceSnapshot* lastHandled) {
    if (alreadyDispatchedRaceCompletedFromAllPlayers || _raceStatus == RACE_ENDED ||
        !Vars::allActivePlayersFinishedTheRace()) {
        return;
    }
    // Comes before the status, so publicRaceIsRunning() is already false for its listeners.
    // Without the reset the next tick would set the status back to running.
    _startRaceTimer.reset();
    setRaceStatus(RACE_ENDED);
    // If no car raced in this tick the pointer is null, and the event goes out for each car of the
    // track.
    dispatchSlotCarsEvent(SlotCarsEvent::RACE_COMPLETED_FROM_ALL_PLAYERS, lastHandled);
    alreadyDispatchedRaceCompletedFromAllPlayers = true;
}

void SlotCarsRaceManager::showReadout(std::string_view fieldName) const {
    const Sprite* root = TopLevel::root();
    TextField* field = root ? root->findChild<TextField>(fieldName) : nullptr;
    if (field && _execution) {
        field->setText(std::to_string(_execution->elapsed()));
    }
}

} // namespace rampiro
