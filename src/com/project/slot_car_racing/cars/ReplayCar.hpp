#pragma once

#include "com/project/slot_car_racing/cars/UserCar.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"

namespace rampiro {

/// A developer's car that drives its replay whatever else it is told, and never records.
class ReplayCar : public UserCar {
public:
    using UserCar::UserCar;

    bool racesAlone() const override { return true; }
    std::string toString() const override { return "[Class ReplayCar]"; }

protected:
    void SlotCarsRaceManager_replayManagementHandler(const SlotCarsEvent& /*event*/) override {
        accelerating = replayAccelerates(SlotCarsRaceManager::instance().framePassedFromStart);
    }
};

} // namespace rampiro
