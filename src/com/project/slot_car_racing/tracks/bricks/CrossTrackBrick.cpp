/*
 * Builds a brick on which pairs of lanes change places. destinationOf() decides where each lane
 * ends, and the constructor relies on it twice. It first picks a straight or a chicane for each
 * lane, then overwrites the same-lane outputRails that buildRails() has filled in.
 */
#include "com/project/slot_car_racing/tracks/bricks/CrossTrackBrick.hpp"

#include "com/project/slot_car_racing/tracks/bricks/ChicaneTrackBrickRail.hpp"
#include "com/project/slot_car_racing/tracks/bricks/LinearTrackBrickRail.hpp"

namespace rampiro {

CrossTrackBrick::CrossTrackBrick(int oneLane, int otherLane) : switchRail(oneLane), withRail(otherLane) {
    switchRails = true;
    buildRails([this](int lane) -> std::unique_ptr<TrackBrickRail> {
        if (destinationOf(lane) == lane) {
            return std::make_unique<LinearTrackBrickRail>(std::sin(CROSS_ANGLE) * CHICANE_RADIUS * 2);
        }
        return std::make_unique<ChicaneTrackBrickRail>(destinationOf(lane) > lane);
    });
    for (int& lane : outputRails) {
        lane = destinationOf(lane);
    }
}

int CrossTrackBrick::destinationOf(int lane) const {
    // With four lanes, 0 and 1 swap, and so do 2 and 3.
    if (switchRail == EVERY_LANE && withRail == EVERY_LANE) {
        return lane % 2 == 0 ? lane + 1 : lane - 1;
    }
    if (lane == switchRail) {
        return withRail;
    }
    return lane == withRail ? switchRail : lane;
}

} // namespace rampiro
