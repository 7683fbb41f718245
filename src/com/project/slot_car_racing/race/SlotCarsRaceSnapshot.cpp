/*
 * Gives a snapshot a one-line text form with its car and position; a missing car reads as null.
 */
#include "com/project/slot_car_racing/race/SlotCarsRaceSnapshot.hpp"

#include "com/project/slot_car_racing/cars/Car.hpp"
#include "platform/core/Strings.hpp"

namespace rampiro {

std::string SlotCarsRaceSnapshot::toString() const {
    return "[Class SlotCarsRaceSnapshot] car:" + (car ? car->toString() : "null") +
           " position:" + numberToString(position);
}

} // namespace rampiro
