/*
 * Drives a car from its throttle. The replay event settles whether accelerating is set, by
 * recording the person's wish, by playing a recording or by the built-in driver, and the frame
 * event turns that into speed. A slide suspends the motor without touching accelerating, so a
 * recording holds the wish and not its effect. A warning before a slide lets a ghost lift in time,
 * depending on its skill.
 */
#include "com/project/slot_car_racing/cars/UserCar.hpp"

#include "com/project/Vars.hpp"
#include "com/project/slot_car_racing/cars/ReplayText.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "com/project/slot_car_racing/tracks/bricks/CurvedTrackBrick.hpp"

namespace rampiro {
namespace {

// The first throttle after the lights go out throws the car forward: the sooner, the faster.
constexpr int TURBO_WINDOW_TICKS = 20;
// More than the window, so even a throttle in tick 0 gives only two thirds of maxSpeed: 11.5 * 20
// / 30 is about 7.7.
constexpr int TURBO_TICKS_FOR_TOP_SPEED = 30;

// The built-in driver lifts while this much of a curve is left, in pixels; the clumsier, the earlier.
constexpr double CURVE_EXIT = 50;
// Scaled by 1 - skill: at 0.5 the driver brakes from 100 to 50 pixels before the end, and from
// 0.75 up not at all.
constexpr double CLUMSIEST_BRAKING = 200;

// For how many ticks a ghost lifts when it feels the car going.
constexpr int SHORTEST_LIFT = 6;
constexpr int CLUMSIEST_EXTRA_LIFT = 80;

} // namespace

UserCar::UserCar(int index) : Car(index) {
    subscribe(SlotCarsEvent::CAR_SLIDE, {this, &UserCar::SlotCarsRaceManager_carSlideHandler});
    subscribe(SlotCarsEvent::CAR_SLIDE_END, {this, &UserCar::SlotCarsRaceManager_carSlideEndHandler});
    subscribe(SlotCarsEvent::REPLAY_MANAGEMENT,
              {this, &UserCar::SlotCarsRaceManager_replayManagementHandler});
    subscribe(SlotCarsEvent::CAR_WILL_SLIDE, {this, &UserCar::SlotCarsRaceManager_carWillSlideHandler});
}

std::string UserCar::optimizeReplay(std::string_view ticks) {
    return compactReplay(ticks);
}

std::string UserCar::deoptimizeReplay(std::string_view compact) {
    std::optional<std::string> ticks = expandReplay(compact);
    if (!ticks) {
        throw std::invalid_argument("[UserCar] the replay has a negative count or lasts over an hour");
    }
    return std::move(*ticks);
}

bool UserCar::SlotCarsRaceManager_raceWillStartSoonHandler(const SlotCarsEvent& event) {
    if (!Car::SlotCarsRaceManager_raceWillStartSoonHandler(event)) {
        return false;
    }
    // Comes after the base handler's reset; the throttle stays shut until the start event opens
    // it.
    suspendAccelerating = !ACCEPT_PRE_RACE_ACCELERATING;
    return true;
}

bool UserCar::SlotCarsRaceManager_raceEnterFrameHandler(const SlotCarsEvent& event) {
    if (!Car::SlotCarsRaceManager_raceEnterFrameHandler(event)) {
        return false;
    }
    updateSpeed();
    if (suspendSlidingFor > 0) {
        --suspendSlidingFor;
    }
    return true;
}

bool UserCar::SlotCarsRaceManager_carSlideHandler(const SlotCarsEvent& event) {
    if (!checkIfAcceptEvent(event)) {
        return false;
    }
    suspendAccelerating = true;
    return true;
}

bool UserCar::SlotCarsRaceManager_carSlideEndHandler(const SlotCarsEvent& event) {
    if (!checkIfAcceptEvent(event)) {
        return false;
    }
    // The ticks of safety begin only now that the slide is over, and each frame takes one off.
    suspendSlidingFor = SlotCarsRaceManager::framesOnSliding;
    suspendAccelerating = false;
    return true;
}

void UserCar::SlotCarsRaceManager_replayManagementHandler(const SlotCarsEvent& event) {
    if (!checkIfAcceptEvent(event)) {
        return;
    }
    if (raceCompleted) {
        accelerating = false;
    } else if (!replayMode) {
        // One character for each event, since playback looks the throttle up by tick; a tick left
        // out would shift all that follow.
        replay += accelerating ? '1' : '0';
    } else if (!replay.empty()) {
        accelerating = replayAccelerates(SlotCarsRaceManager::instance().framePassedFromStart);
    } else {
        driveByItself(*event.slotCarsRaceSnapshot);
    }
}

void UserCar::SlotCarsRaceManager_carWillSlideHandler(const SlotCarsEvent& event) {
    // A challenge's ghost must make every mistake that its player made.
    if (event.slotCarsRaceSnapshot->car != this || !isGhost || Vars::gameMode == GameMode::Challenge) {
        return;
    }
    const double luck = Runtime::current().random();
    // At a skill of 0.35 a draw above 0.5 misses the warning. From 0.7 up no draw below 1 does,
    // and without a skill the ghost always lifts.
    if (skill && luck / 10 > *skill / 7) {
        return;
    }
    accelerating = false;
    // A skill and a draw of 0.5 each give 6 + 0.5 * 0.5 * 80 = 26 ticks.
    frameDecelerating =
        skill ? static_cast<int>(SHORTEST_LIFT + luck * (1 - *skill) * CLUMSIEST_EXTRA_LIFT) : 0;
}

void UserCar::updateSpeed() {
    if (!accelerating || suspendAccelerating || !raceRunning) {
        // Tested first, so that a throttle held while the motor is cut does not use up the turbo.
        setSpeed(speed() - speedDecrement);
    } else if (std::exchange(turboOnStart, false)) {
        const int tick = SlotCarsRaceManager::instance().framePassedFromStart;
        // Replaces the speed instead of adding to it. Tick 10 gives about 3.8; from tick 20 on the
        // result is zero or less, and setSpeed() makes it 0.
        setSpeed(maxSpeed * (TURBO_WINDOW_TICKS - tick) / TURBO_TICKS_FOR_TOP_SPEED);
    } else {
        setSpeed(speed() + speedIncrement);
    }
}

void UserCar::driveByItself(const SlotCarsRaceSnapshot& snapshot) {
    // Counted down before it is tested, so a count of 26 holds the throttle off for 25 calls and
    // the next may open it.
    if (frameDecelerating > 0) {
        --frameDecelerating;
    }
    const double left = snapshot.trackBrickLength - snapshot.positionOnTrackBrick;
    const bool brakes = skill && speed() > MAX_SPEED / 2 && left > CURVE_EXIT &&
                        left < CLUMSIEST_BRAKING * (1 - *skill) &&
                        dynamic_cast<const CurvedTrackBrick*>(snapshot.trackBrick) != nullptr;
    accelerating = frameDecelerating == 0 && !brakes;
}

} // namespace rampiro
