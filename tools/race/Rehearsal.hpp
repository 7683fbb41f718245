#pragma once

#include "race/RaceRig.hpp"

namespace rampiro::race {

/// One car on the real engine, in a race without a finish that can be wound back to any moment, so that a
/// driver can try out what would happen. A slide is noted and then prevented.
class Rehearsal : public Tracked {
public:
    /// All that the rest of a race depends on.
    struct Moment {
        SlotCarsRaceSnapshot snapshot;
        int tick; ///< the next to run
        double speed;
        int ticksOverLimit;
        bool hasTurbo;
    };

    Rehearsal(RaceRig& rig, int rail);

    /// False when the car would have slid.
    bool tick(bool throttle);

    Moment save() const;
    void restore(const Moment& moment);

    const Car& car() const { return *_snapshot->car; }
    const SlotCarsRaceSnapshot& snapshot() const { return *_snapshot; }

private:
    void manager_carWillSlideHandler();

    SlotCarsRaceManager& _manager;
    SlotCarsRaceSnapshot* _snapshot = nullptr;
    bool _slid = false;
};

} // namespace rampiro::race
