#pragma once

#include "com/project/slot_car_racing/tracks/TrackModel.hpp"

namespace rampiro {

/// Finds the cars that another has knocked on a crossing in this tick, and marks each so that it is knocked
/// only once there. Of two that touch it is the one in front. Ghosts pass through everything.
std::vector<std::shared_ptr<SlotCarsRaceSnapshot>> checkCarsCrossingCrash(const TrackModel& model);

} // namespace rampiro
