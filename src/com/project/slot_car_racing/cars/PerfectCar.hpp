#pragma once

#include "com/project/slot_car_racing/cars/UserCar.hpp"

namespace rampiro {

/// A developer's car that holds the throttle down, and lifts for just the tick in which it would slide.
class PerfectCar : public UserCar {
public:
    explicit PerfectCar(int index = 1) : UserCar(index) {
        accelerating = true;
        subscribe(SlotCarsEvent::CAR_WILL_SLIDE, {this, &PerfectCar::lift});
    }

    bool racesAlone() const override { return true; }
    std::string toString() const override { return "[Class PerfectCar]"; }

protected:
    bool SlotCarsRaceManager_raceEnterFrameHandler(const SlotCarsEvent& event) override {
        if (!UserCar::SlotCarsRaceManager_raceEnterFrameHandler(event)) {
            return false;
        }
        if (raceRunning) {
            suspendAccelerating = false;
            accelerating = true;
        }
        return true;
    }

private:
    void lift() {
        accelerating = false;
        suspendAccelerating = true;
    }
};

} // namespace rampiro
