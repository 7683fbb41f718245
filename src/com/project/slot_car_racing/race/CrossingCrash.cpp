/*
 * Finds the cars that are knocked off where two lanes swap rails. It first clears the mark of cars
 * that have left a crossing, then tries the pairs and marks one car of each that touches. The mark
 * shuts that car out of further crashes until it is off the crossing, so it is reported once for
 * each passage. Starting the slide is left to the caller.
 */
#include "com/project/slot_car_racing/race/CrossingCrash.hpp"

#include "com/project/slot_car_racing/tracks/bricks/TrackBrick.hpp"

#include <algorithm>

namespace rampiro {
namespace {

bool isOnCrossing(const SlotCarsRaceSnapshot& snapshot) {
    return snapshot.trackBrick != nullptr && snapshot.trackBrick->switchRails;
}

bool canCrash(const SlotCarsRaceSnapshot& snapshot) {
    // The crossing is tested first, which also assures lanesCross() of a brick that is not null.
    return isOnCrossing(snapshot) && snapshot.car->isRacing() && !snapshot.car->isGhost &&
           !snapshot.slidedOnCrossing && !snapshot.raceIsJustFinished && snapshot.slidingFrames == 0;
}

bool lanesCross(const SlotCarsRaceSnapshot& a, const SlotCarsRaceSnapshot& b) {
    // Both must hold: one car goes from rail 1 to 2, say, while the other goes from 2 to 1 on the
    // same brick.
    return a.trackBrick == b.trackBrick && a.inputRail == a.trackBrick->outputRailOf(b.inputRail) &&
           b.inputRail == a.trackBrick->outputRailOf(a.inputRail);
}

/// Whether a corner of one car's hot spot lies on the other's picture, both as they were last drawn.
bool checkCarsCollision(const Car& a, const Car& b) {
    constexpr Rectangle SPOT = Car::TL_hotspot;
    const std::array<Point, 4> corners{
        {{SPOT.x, SPOT.y}, {SPOT.right(), SPOT.y}, {SPOT.right(), SPOT.bottom()}, {SPOT.x, SPOT.bottom()}}};
    // Not symmetrical: a's spot may touch b's picture without the reverse, so the caller tries a
    // pair in both orders where it can.
    return std::any_of(corners.begin(), corners.end(), [&](Point corner) {
        return b.TL_skin->hitTestPoint(a.TL_skin->localToGlobal(corner), true);
    });
}

} // namespace

std::vector<std::shared_ptr<SlotCarsRaceSnapshot>> checkCarsCrossingCrash(const TrackModel& model) {
    const std::size_t count = model.carsOnRails();
    std::array<std::shared_ptr<SlotCarsRaceSnapshot>, std::tuple_size_v<RaceCars>> snapshots;
    for (std::size_t index = 0; index < count; ++index) {
        snapshots[index] = model.snapshotOf(*model.cars[index]);
        if (!isOnCrossing(*snapshots[index])) {
            snapshots[index]->slidedOnCrossing = false;
        }
    }

    // The last car of the four is only ever touched, never the one that touches.
    std::vector<std::shared_ptr<SlotCarsRaceSnapshot>> knocked;
    for (std::size_t first = 0; first < std::min(count, model.cars.size() - 1); ++first) {
        for (std::size_t second = 0; second < count; ++second) {
            const auto& a = snapshots[first];
            const auto& b = snapshots[second];
            if (a != b && canCrash(*a) && canCrash(*b) && lanesCross(*a, *b) &&
                checkCarsCollision(*a->car, *b->car)) {
                // The car further along the brick is knocked: with a at 30 and b at 42 it is b. At
                // equal positions it is a.
                knocked.push_back(b->positionOnTrackBrick > a->positionOnTrackBrick ? b : a);
                // Set within the loop, so the same pair in reverse order no longer passes
                // canCrash().
                knocked.back()->slidedOnCrossing = true;
            }
        }
    }
    return knocked;
}

} // namespace rampiro
