#include "com/project/slot_car_racing/tracks/bricks/CrossTrackBrick.hpp"

#include "com/project/slot_car_racing/tracks/bricks/ChicaneTrackBrickRail.hpp"
#include "com/project/slot_car_racing/tracks/bricks/LinearTrackBrickRail.hpp"

namespace rampiro {

CrossTrackBrick::CrossTrackBrick(int oneLane, int otherLane) : switchRail(oneLane), withRail(otherLane) {
    switchRails = true;
    for (int lane = 0; lane < RAILS; ++lane) {
        const int destination = destinationOf(lane);
        if (destination == lane) {
            addRail(std::make_unique<LinearTrackBrickRail>(std::sin(CROSS_ANGLE) * CHICANE_RADIUS * 2), lane);
        } else {
            addRail(std::make_unique<ChicaneTrackBrickRail>(destination > lane), destination);
        }
    }
}

int CrossTrackBrick::destinationOf(int lane) const {
    if (switchRail == EVERY_LANE && withRail == EVERY_LANE) {
        return lane % 2 == 0 ? lane + 1 : lane - 1;
    }
    if (lane == switchRail) {
        return withRail;
    }
    return lane == withRail ? switchRail : lane;
}

} // namespace rampiro
