#pragma once

#include "com/project/slot_car_racing/cars/Car.hpp"
#include "platform/data/Xml.hpp"

#include <map>

namespace rampiro {

/// The data of one race on one track.
class TrackModel {
public:
    /// The live snapshot of a car; null before the cars are first put on the grid.
    std::shared_ptr<SlotCarsRaceSnapshot> snapshotOf(const Car& car) const {
        const auto found = pastSlotCarsRaceSnapshots.find(&car);
        return found == pastSlotCarsRaceSnapshots.end() ? nullptr : found->second;
    }

    /// How many of `cars` have a rail.
    std::size_t carsOnRails() const { return std::min(cars.size(), static_cast<std::size_t>(numberOfRails)); }

    std::string toString() const { return "[Class TrackModel]"; }

    Xml trackConfigurationXML;
    int laps = 0;
    int numberOfRails = 0;

    std::shared_ptr<Car> firstCar;
    std::shared_ptr<Car> secondCar;
    std::shared_ptr<Car> thirdCar;
    std::shared_ptr<Car> fourthCar;
    std::vector<std::shared_ptr<Car>> cars; ///< all four, also on two rails
    std::map<const Car*, std::shared_ptr<SlotCarsRaceSnapshot>> pastSlotCarsRaceSnapshots;
};

} // namespace rampiro
