/*
 * Runs a row of start lamps from two events of the race manager. The constructor gathers the lamps
 * and subscribes; the first event shows the gantry dark, and the countdown event then sets the
 * lamps anew at each call and starts the delayed hiding at zero. The handlers share _hiding,
 * through which either can cancel a hiding that is still pending. clear() undoes the
 * subscriptions.
 */
#include "com/project/slot_car_racing/race/TrafficLights.hpp"

#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"

namespace rampiro {

TrafficLights::TrafficLights(const Placement& placement) : Sprite(placement) {
    // The search stops at the first missing number, so light3 is not found without a light2.
    while (DisplayObject* light = getChildByName("light" + std::to_string(_lights.size() + 1))) {
        _lights.push_back(light);
    }

    SlotCarsRaceManager& manager = SlotCarsRaceManager::instance();
    manager.addEventListener(SlotCarsEvent::RACE_WILL_START_SOON,
                             {this, &TrafficLights::SlotCarsRaceManager_raceWillStartSoonHandler});
    manager.addEventListener(SlotCarsEvent::RACE_START_COUNTDOWN,
                             {this, &TrafficLights::SlotCarsRaceManager_raceStartCountdownHandler});
}

void TrafficLights::clear() {
    _lights.clear();

    SlotCarsRaceManager& manager = SlotCarsRaceManager::instance();
    manager.removeEventListener(SlotCarsEvent::RACE_WILL_START_SOON,
                                {this, &TrafficLights::SlotCarsRaceManager_raceWillStartSoonHandler});
    manager.removeEventListener(SlotCarsEvent::RACE_START_COUNTDOWN,
                                {this, &TrafficLights::SlotCarsRaceManager_raceStartCountdownHandler});
}

void TrafficLights::SlotCarsRaceManager_raceWillStartSoonHandler() {
    // A retry right after the start must not lose its lights to the race before.
    _hiding.kill();
    setVisible(true);
    for (DisplayObject* light : _lights) {
        light->setVisible(false);
    }
}

void TrafficLights::SlotCarsRaceManager_raceStartCountdownHandler(const SlotCarsEvent& event) {
    const int secondsMissing = event.data.secondsMissing;
    for (int number = 1; DisplayObject * light : _lights) {
        // With three lamps, 2 seconds missing lights lamps 2 and 3. Zero needs its own test, as
        // number >= 0 would light the whole row.
        light->setVisible(secondsMissing != 0 && number >= secondsMissing);
        ++number;
    }

    if (secondsMissing == 0) {
        _hiding.kill();
        _hiding = tweens::delayedCall(*this, 1, [this] { setVisible(false); });
    }
}

} // namespace rampiro
