#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace rampiro {

class Car;
struct SlotCarsRaceSnapshot;

/// One of the four places at the track, taken by a person or by a ghost. Slot 1 is the local player, and in
/// a challenge slot 2 is the opponent. Times are in milliseconds and rails count from 1.
struct PlayerSlot {
    static constexpr int NO_CAR = 99999999;
    static constexpr int NO_TOUCH = -1;

    int id = 0;
    std::string name;
    int car = NO_CAR;
    int lastCarSelectedByTheUser = 0; ///< 0 for none
    bool active = false;              ///< a person takes part
    bool isGhost = true;
    bool readyToStartConfirmed = false;
    int touchPointID = NO_TOUCH; ///< the finger that holds the throttle

    std::shared_ptr<Car> carInstance;
    std::shared_ptr<SlotCarsRaceSnapshot> slotCarsRaceSnapshot;
    std::optional<std::int64_t> timerId; ///< of the open game record
    int time = 0;
    int racePosition = id;
    double averageSpeed = 0;

    // The recorded race of a challenge's opponent.
    std::string replay; ///< one character a tick
    int ghostTime = 0;
    std::optional<int> rail;
    std::optional<int> preferredCar;
    std::optional<std::string> gameId;
};

} // namespace rampiro
