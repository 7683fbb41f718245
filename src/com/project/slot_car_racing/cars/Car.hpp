#pragma once

#include "com/project/assets/CarSkin.hpp"
#include "com/project/slot_car_racing/events/SlotCarsEvent.hpp"

#include <array>

namespace rampiro {

class TrackView;
class UserCar;

/// A racer. It is seen only through its picture, and races only while that is visible. Speeds are in pixels
/// a tick and the rotation in degrees; the race manager must exist before it does.
class Car : public Tracked {
public:
    static constexpr double MAX_SPEED = 11.5;
    static constexpr double SPEED_INCREMENT = 0.2;
    static constexpr double SPEED_DECREMENT = 0.2;

    /// The part of the picture that knocks other cars off.
    static constexpr Rectangle TL_hotspot{8, 8, 6, 24};

    /// Null for an id that the library has no picture of.
    static std::shared_ptr<BitmapData> getCarBitmapData(int id);

    /// A picture that follows no car.
    static std::shared_ptr<CarSkin> getCarSkin(int id);

    explicit Car(int index = 0);

    virtual UserCar* asUserCar() { return nullptr; }

    /// A developer's car, which has the track to itself.
    virtual bool racesAlone() const { return false; }

    const std::string& name() const { return _name; }
    double x() const { return _position.x; }
    double y() const { return _position.y; }
    double rotation() const { return _rotation; }
    void setName(std::string_view name) { _name = name; }
    void setX(double x) { _position.x = x; }
    void setY(double y) { _position.y = y; }
    void setRotation(double degrees) { _rotation = degrees; }

    /// Kept between 0 and maxSpeed.
    double speed() const { return _speed; }
    void setSpeed(double speed);

    void setSkin(int id);
    void resetSkin();

    /// Shows or hides the picture, also one that setSkin() has yet to make.
    void setSkinVisible(bool visible);
    bool isRacing() const { return TL_skin && TL_skin->visible(); }

    /// Whether the replay holds the throttle in a running tick. Past its end it does not.
    bool replayAccelerates(int tick) const;

    virtual void clear();
    virtual std::string toString() const { return "[Class Car] " + _name; }

    // Who drives, as the race set-up decides.
    int carIndex;
    int playerId = 0; ///< 0 for none
    bool isGhost = false;
    bool replayMode = false;     ///< driven by the replay, or without one by the built-in driver
    std::string replay;          ///< "1" or "0" for each running tick
    std::optional<double> skill; ///< of the built-in driver, 0 to 1
    int frameDecelerating = 0;   ///< ticks for which the built-in driver stays off the throttle
    WeakRef<TrackView> trackView;
    std::shared_ptr<CarSkin> TL_skin;
    bool skinMustBeVisible = false;

    // The motor.
    double maxSpeed;
    double speedIncrement = SPEED_INCREMENT;
    double speedDecrement = SPEED_DECREMENT;
    bool accelerating = false;
    bool suspendAccelerating = true; ///< before the start, during a slide and after the finish
    bool turboOnStart = true;        ///< until the first throttle, or a jump start

    // The grip.
    bool cantSliding = false;
    int slideAllowedFrames = 0; ///< ticks spent over a curve's limit
    int suspendSlidingFor = 0;  ///< ticks of safety left after a slide

    // The race.
    bool raceRunning = false;
    bool raceCompleted = false;
    bool affectedByOpponents = false; ///< knocked on a crossing, so its replay no longer tells its race
    double averageSpeed = 0;
    bool valid = false; ///< of a remote racer: its player is still heard from

protected:
    void resetCar();
    bool checkIfAcceptEvent(const SlotCarsEvent& event, bool ignoreSnapshot = false) const;

    // Each says whether the event was this car's.
    virtual bool SlotCarsRaceManager_raceWillStartSoonHandler(const SlotCarsEvent& event);
    virtual bool SlotCarsRaceManager_raceEnterFrameHandler(const SlotCarsEvent& event);
    virtual bool SlotCarsRaceManager_raceStartHandler(const SlotCarsEvent& event);
    virtual bool SlotCarsRaceManager_raceEndHandler(const SlotCarsEvent& event);

    /// Listens to the race manager until clear().
    void subscribe(std::string_view type, const Listener& listener);

private:
    static inline std::vector<std::shared_ptr<BitmapData>> carBitmapDataSkins;

    std::vector<std::pair<std::string_view, Listener>> _subscriptions;
    std::string _name;
    Point _position;
    double _rotation = 0;
    double _speed = 0;
};

/// A track's cars, in the order of their start rails.
using RaceCars = std::array<std::shared_ptr<Car>, 4>;

} // namespace rampiro
