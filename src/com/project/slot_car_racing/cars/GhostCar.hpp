#pragma once

#include "com/project/slot_car_racing/cars/Car.hpp"

namespace rampiro {

/// The car of a player at another machine. It has no motor: the race manager moves it by the average speed
/// that the other client reports.
class GhostCar : public Car {
public:
    explicit GhostCar(int index = 0) : Car(index) {
        valid = true;
        cantSliding = true;
    }

    std::string toString() const override { return "[Class GhostCar]"; }
};

} // namespace rampiro
