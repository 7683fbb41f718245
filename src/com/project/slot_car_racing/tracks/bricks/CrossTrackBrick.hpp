#pragma once

#include "com/project/slot_car_racing/tracks/bricks/TrackBrick.hpp"

namespace rampiro {

/// The piece on which two neighbouring lanes change places, or with no lanes named, every pair.
class CrossTrackBrick : public TrackBrick {
public:
    static constexpr double CHICANE_RADIUS = 63;
    static constexpr double CROSS_ANGLE = 0.628318531;
    static constexpr int EVERY_LANE = -1;

    explicit CrossTrackBrick(int oneLane = EVERY_LANE, int otherLane = EVERY_LANE);

    const int switchRail;
    const int withRail;

private:
    int destinationOf(int lane) const;
};

} // namespace rampiro
