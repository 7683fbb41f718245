#pragma once

#include "platform/geom/Point.hpp"

#include <limits>
#include <string>
#include <vector>

namespace rampiro {

class Car;
class TrackBrick;
class TrackController;

/// The state of one car in one race. Distances are pixels along its rail, angles radians, and rails count
/// from 0. The bricks belong to the track controller and last until the view's next race.
struct SlotCarsRaceSnapshot {
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    explicit SlotCarsRaceSnapshot(Car* owner = nullptr) : car(owner) {}

    void clear() { trackBrick = nullptr; }
    std::string toString() const;

    Car* car;
    TrackController* trackController = nullptr; ///< only in the events about the whole race
    int playerNumber = 0;                       ///< the car's place in the model's list, from 1

    double position = UNSET;   ///< since the start
    double linePosition = 0;   ///< of the line last crossed, since the start
    int lap = 0;               ///< laps completed
    double raceTiming = UNSET; ///< milliseconds; follows the race clock until the car finishes
    bool raceIsJustFinished = false;
    bool finishingLinePassed = false;

    Point coordinates; ///< in the track's layer of bricks
    int inputRail = 0; ///< the rail that the car is on
    int outputRail = 0;
    TrackBrick* trackBrick = nullptr;
    TrackBrick* nextTrackBrick = nullptr; ///< null on the last one
    double positionOnTrackBrick = 0;
    double trackBrickLength = UNSET;
    double curveAngle = UNSET;  ///< the heading within the brick
    double curveRadius = UNSET; ///< also on a straight
    int rightArc = 0;           ///< 1 turning right, -1 turning left

    /// The crossings passed in this lap, which does not count without one.
    std::vector<const TrackBrick*> switcherAlreadyAppliedForTheLap;

    int slidingFrames = 0; ///< 0 on the rail, then counting the ticks off it
    int pastSlidingFrames = 0;
    int lastFrameSlidingCheck = 0;
    bool slidedOnCrossing = false; ///< knocked on the crossing that it is still on
    bool doubled = false;          ///< knocked off from behind

    // Where the last walk over the bricks ended, so that the next need not begin at the start.
    const TrackBrick* _lastTrackBrick = nullptr;
    double _lastTrackBricksLength = UNSET;
    double _lastPosition = UNSET;
};

} // namespace rampiro
