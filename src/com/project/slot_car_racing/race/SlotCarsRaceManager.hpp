#pragma once

#include "com/project/slot_car_racing/events/SlotCarsEvent.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/events/InputEvents.hpp"
#include "platform/time/Stopwatch.hpp"
#include "platform/time/Timer.hpp"

#include <array>

namespace rampiro {

class TrackModel;

/// The race loop and the only source of race events. It draws nothing, and must exist before any car, track
/// or start lights, which subscribe to it.
///
/// A race advances by one tick a frame and is timed in ticks, so a slow frame slows it and nothing jumps.
/// Recorded races are exchanged between players: the order of a tick and every number in it are fixed.
class SlotCarsRaceManager : public DisplayObject {
public:
    using enum RaceStatus;

    static constexpr int frameRate = 35; ///< ticks in a second of race time

    /// How long a slide lasts, and how long a car is safe after one.
    static constexpr int framesOnSliding = 50;

    /// The first one built. Throws std::logic_error before that.
    static SlotCarsRaceManager& instance();
    static void setInstance(SlotCarsRaceManager* manager);

    /// The race clock after so many ticks, in milliseconds. Seven ticks come to just under 200.
    static double raceTimingOf(int ticks) { return ticks * (1.0 / frameRate) * 1000; }

    explicit SlotCarsRaceManager(const Placement& placement = {});

    const std::shared_ptr<TrackController>& trackController() const { return _trackController; }
    void setTrackController(std::shared_ptr<TrackController> controller);

    /// Puts the cars on the grid and counts five seconds. Touches are heard from endPause() on.
    void startCountDownRace();
    void pauseRace();
    void endPause();
    void closeRace();
    void prepareCars();
    void clear();

    RaceStatus raceStatus() const { return _raceStatus; }
    void setRaceStatus(RaceStatus status);
    double raceTiming() const { return raceTimingOf(framePassedFromStart); }

    /// From the countdown's last step until every player has finished.
    bool publicRaceIsRunning() const { return _startRaceTimer.currentCount() == _countDownCount; }

    /// The local user's place by average speed, from 1; 0 without a car.
    int userRank() const;

    /// The other client's word on its car, in pixels a tick, and the news that no more will come.
    void validateGhostCar(double averageSpeed);
    void invalidateGhostCar();

    /// Without a snapshot the event is about the whole race, and goes out once for each car of the track.
    void dispatchSlotCarsEvent(std::string_view type, SlotCarsRaceSnapshot* snapshot = nullptr,
                               SlotCarsEvent::Data data = {});

    /// Runs a frame's ticks. A tool that calls it drives a race faster than the clock.
    void enterFrameHandler();

    void _addInputListeners();
    void _removeInputListeners();
    void stage_touchBeginHandler(const TouchEvent& event);

    /// The slide rule for one car: whether it is off its rail afterwards. `forced` is a knock.
    bool _checkCarSliding(SlotCarsRaceSnapshot& snapshot, bool forced = false, bool fromBehind = false);

    std::string toString() const override { return "[Class SlotCarsRaceManager] " + name(); }

    int carsNumber = 0; ///< the track's rails; cars beyond them ignore the race
    int carsCompletedRace = 0;
    int framePassedFromStart = 0; ///< running ticks; stands still once the race has ended
    int framePassedFromEnd = 0;
    bool paused = false;
    bool alreadyDispatchedRaceCompletedFromAllPlayers = false;

    int userPlayerNumber = 0; ///< 1 on the inviting client, 2 on the other
    double secondCarAverageSpeed = 0;

private:
    static constexpr int _countDownCount = 5; ///< steps of a second

    void _resetRace();
    void _triggerSlotCarsEvent(std::string_view type, SlotCarsRaceSnapshot& snapshot,
                               SlotCarsEvent::Data data);
    void startRaceTimer_timerHandler();
    void startRaceTimer_timerCompleteHandler();
    void attachTick();
    void detachTick();
    bool carsAreReleased() const;
    void setRemoteCarsValid(bool valid);

    // SlotCarsRaceManagerTick.cpp
    void _frameTick();
    std::shared_ptr<SlotCarsRaceSnapshot> tickCars(TrackController& track);
    void sampleThrottle(Car& car) const;
    void driveUserCar(SlotCarsRaceSnapshot& snapshot);
    void followReportedSpeed(const SlotCarsRaceSnapshot& snapshot);
    void driveRemoteCar(SlotCarsRaceSnapshot& snapshot, int laps);
    void checkFinish(SlotCarsRaceSnapshot& snapshot, int laps);
    void checkAllFinished(SlotCarsRaceSnapshot* lastHandled);
    void showReadout(std::string_view fieldName) const;

    // SlotCarsRaceManagerInput.cpp
    std::array<std::pair<std::string_view, Listener>, 2> inputListeners();
    void stage_touchEndHandler(const TouchEvent& event);
    void stage_mouseDownHandler();
    void stage_mouseUpHandler();
    void _manageTouchBegin(int touchId, Point point);
    void _manageTouchEnd(int touchId);
    static void releaseThrottles();

    // SlotCarsRaceManagerSliding.cpp
    void startSlide(SlotCarsRaceSnapshot& snapshot, bool fromBehind);
    void putBack(SlotCarsRaceSnapshot& snapshot);
    void _checkSpecialSliding(const TrackModel& model);

    std::shared_ptr<TrackController> _trackController;
    Timer _startRaceTimer{1000, _countDownCount};
    RaceStatus _raceStatus = RACE_STOPPED;
    int _timeScale = 1; ///< ticks a frame
    std::optional<double> _reportedAverageSpeed;
    bool _firstGhostSlowingDown = true;
    std::optional<Stopwatch> _execution;
};

} // namespace rampiro
