/*
 * Gives a car its picture, its limited speed and its part in the race manager's events. The
 * constructor subscribes the handlers, and clear() takes them off again. Each handler first asks
 * checkIfAcceptEvent() and passes the answer back, so that an override can call it and go on only
 * if the event was this car's. The announcement of a race resets the car, its start releases the
 * throttle and its end suspends it again.
 */
#include "com/project/slot_car_racing/cars/Car.hpp"

#include "com/project/Vars.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "com/project/slot_car_racing/tracks/TrackView.hpp"

#include <algorithm>

namespace rampiro {

std::shared_ptr<BitmapData> Car::getCarBitmapData(int id) {
    if (id < 1 || id > Vars::carIds.back()) {
        return nullptr;
    }
    carBitmapDataSkins.resize(Vars::carIds.size());
    // Ids count from 1 and slots from 0, so id 3 is kept in slot 2. A picture that could not be
    // had stays null and is asked for again at the next call.
    auto& picture = carBitmapDataSkins[static_cast<std::size_t>(id - 1)];
    if (!picture) {
        picture = Library::current().picture("CarSkin" + std::to_string(id));
    }
    return picture;
}

std::shared_ptr<CarSkin> Car::getCarSkin(int id) {
    return std::make_shared<CarSkin>(getCarBitmapData(id), id);
}

Car::Car(int index) : carIndex(index), maxSpeed(Vars::drawingTracks ? MAX_SPEED / 4 : MAX_SPEED) {
    // These point to virtual methods, so an override in a subclass is what runs, without a
    // subscription of its own.
    subscribe(SlotCarsEvent::RACE_WILL_START_SOON,
              {this, &Car::SlotCarsRaceManager_raceWillStartSoonHandler});
    subscribe(SlotCarsEvent::RACE_ENTER_FRAME, {this, &Car::SlotCarsRaceManager_raceEnterFrameHandler});
    subscribe(SlotCarsEvent::RACE_START, {this, &Car::SlotCarsRaceManager_raceStartHandler});
    subscribe(SlotCarsEvent::RACE_END, {this, &Car::SlotCarsRaceManager_raceEndHandler});
}

void Car::setSpeed(double speed) {
    _speed = std::clamp(speed, 0.0, maxSpeed);
}

void Car::setSkin(int id) {
    if (TL_skin) {
        TL_skin->setBitmapData(getCarBitmapData(id));
        TL_skin->id = id;
    } else {
        TL_skin = getCarSkin(id);
        TL_skin->setVisible(skinMustBeVisible);
    }
    TL_skin->car = this;
    resetSkin();
}

void Car::resetSkin() {
    if (TL_skin) {
        TL_skin->setRotation(0);
    }
}

void Car::setSkinVisible(bool visible) {
    skinMustBeVisible = visible;
    if (TL_skin) {
        TL_skin->setVisible(visible);
    }
}

bool Car::replayAccelerates(int tick) const {
    // A negative tick becomes a huge index, so the one comparison with the size turns away ticks
    // on either side of the replay.
    const auto index = static_cast<std::size_t>(tick);
    return index < replay.size() && replay[index] == '1';
}

void Car::clear() {
    // The list is emptied before the loop, so a second clear() finds nothing left to remove.
    for (const auto& [type, listener] : std::exchange(_subscriptions, {})) {
        SlotCarsRaceManager::instance().removeEventListener(type, listener);
    }
}

void Car::resetCar() {
    setSpeed(0);
    resetSkin();
    accelerating = false;
    averageSpeed = 0;
    affectedByOpponents = false;
    raceCompleted = false;
    turboOnStart = true;
    slideAllowedFrames = 0;
    frameDecelerating = 0;
    suspendSlidingFor = 0;
}

bool Car::checkIfAcceptEvent(const SlotCarsEvent& event, bool ignoreSnapshot) const {
    // With ignoreSnapshot the pointer is not followed, so the event may then come without a
    // snapshot.
    if (!ignoreSnapshot && event.slotCarsRaceSnapshot->car != this) {
        return false;
    }
    const SlotCarsRaceManager& manager = SlotCarsRaceManager::instance();
    return carIndex < manager.carsNumber && trackView && trackView->controller == manager.trackController();
}

bool Car::SlotCarsRaceManager_raceWillStartSoonHandler(const SlotCarsEvent& event) {
    if (!checkIfAcceptEvent(event)) {
        return false;
    }
    resetCar();
    return true;
}

bool Car::SlotCarsRaceManager_raceEnterFrameHandler(const SlotCarsEvent& event) {
    if (!checkIfAcceptEvent(event)) {
        return false;
    }
    if (TL_skin) {
        TL_skin->render();
    }
    return true;
}

bool Car::SlotCarsRaceManager_raceStartHandler(const SlotCarsEvent& event) {
    if (!checkIfAcceptEvent(event)) {
        return false;
    }
    suspendAccelerating = false;
    raceRunning = true;
    return true;
}

bool Car::SlotCarsRaceManager_raceEndHandler(const SlotCarsEvent& event) {
    if (!checkIfAcceptEvent(event)) {
        return false;
    }
    // The speed is left as it is: a UserCar finds its motor cut in updateSpeed() and coasts down
    // with each further frame.
    suspendAccelerating = true;
    raceRunning = false;
    return true;
}

void Car::subscribe(std::string_view type, const Listener& listener) {
    SlotCarsRaceManager::instance().addEventListener(type, listener);
    _subscriptions.emplace_back(type, listener);
}

} // namespace rampiro
