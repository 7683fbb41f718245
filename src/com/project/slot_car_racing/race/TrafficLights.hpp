#pragma once

#include "com/project/slot_car_racing/events/SlotCarsEvent.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/time/Tweens.hpp"

namespace rampiro {

/// The start lights. The children `light1`, `light2` and so on are the lit lamps: they come on from the last
/// to the first during the countdown and go out together at the start. A second later the gantry hides.
class TrafficLights : public Sprite {
public:
    explicit TrafficLights(const Placement& placement = {});

    void clear();
    std::string toString() const override { return "[Class TrafficLights] " + name(); }

private:
    void SlotCarsRaceManager_raceWillStartSoonHandler();
    void SlotCarsRaceManager_raceStartCountdownHandler(const SlotCarsEvent& event);

    std::vector<DisplayObject*> _lights;
    TweenHandle _hiding;
};

} // namespace rampiro
