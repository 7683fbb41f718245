#pragma once

#include "com/project/slot_car_racing/tracks/bricks/LinearTrackBrick.hpp"

namespace rampiro {

/// The straight with which every track begins. Laps are counted at its entry, whatever its mark says.
class StartTrackBrick : public LinearTrackBrick {
public:
    static constexpr double FINISHING_LINE_Y = -147;

    using LinearTrackBrick::LinearTrackBrick;

    void fillSlotCarsRaceSnapshot(SlotCarsRaceSnapshot& snapshot) override {
        LinearTrackBrick::fillSlotCarsRaceSnapshot(snapshot);
        if (snapshot.coordinates.y < FINISHING_LINE_Y && _pastY > FINISHING_LINE_Y) {
            snapshot.finishingLinePassed = true;
        }
        _pastY = snapshot.coordinates.y;
    }

private:
    double _pastY = SlotCarsRaceSnapshot::UNSET;
};

} // namespace rampiro
