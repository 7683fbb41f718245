#pragma once

#include "com/project/slot_car_racing/cars/Car.hpp"

namespace rampiro {

/// The racer with a motor. It records a person's throttle, or as a ghost plays a recording back, or without
/// one drives by itself.
class UserCar : public Car {
public:
    /// Whether the throttle is heard during the countdown.
    static constexpr bool ACCEPT_PRE_RACE_ACCELERATING = false;

    explicit UserCar(int index = 1);

    UserCar* asUserCar() override { return this; }

    /// To the compact form of ReplayText.hpp and back. A text that it refuses throws std::invalid_argument.
    static std::string optimizeReplay(std::string_view ticks);
    static std::string deoptimizeReplay(std::string_view compact);
    std::string optimizedReplay() const { return optimizeReplay(replay); }
    void setOptimizedReplay(std::string_view compact) { replay = deoptimizeReplay(compact); }

    std::string toString() const override { return "[Class UserCar] " + name(); }

protected:
    bool SlotCarsRaceManager_raceWillStartSoonHandler(const SlotCarsEvent& event) override;
    bool SlotCarsRaceManager_raceEnterFrameHandler(const SlotCarsEvent& event) override;
    virtual bool SlotCarsRaceManager_carSlideHandler(const SlotCarsEvent& event);
    virtual bool SlotCarsRaceManager_carSlideEndHandler(const SlotCarsEvent& event);
    virtual void SlotCarsRaceManager_replayManagementHandler(const SlotCarsEvent& event);

private:
    void SlotCarsRaceManager_carWillSlideHandler(const SlotCarsEvent& event);
    void updateSpeed();
    void driveByItself(const SlotCarsRaceSnapshot& snapshot);
};

} // namespace rampiro
