/*
 * Places a car within a brick and moves it on to its next lane. The rail of the input lane fills
 * the snapshot, which is then shifted sideways to that lane. When the car leaves, outputRails
 * gives its new lane. buildRails() fills the three vectors in step, so a lane number indexes them
 * all.
 */
#include "com/project/slot_car_racing/tracks/bricks/TrackBrick.hpp"

#include "platform/core/Strings.hpp"
#include "platform/core/Trace.hpp"

namespace rampiro {

void TrackBrick::fillSlotCarsRaceSnapshot(SlotCarsRaceSnapshot& snapshot) {
    rails.at(static_cast<std::size_t>(snapshot.inputRail))->fillSlotCarsRaceSnapshot(snapshot);
    // The rail overwrites the coordinates, so the lane's offset has to be added afterwards.
    snapshot.coordinates.x += laneX(snapshot.inputRail);
}

void TrackBrick::switchSlotCarsRaceSnapshotRails(SlotCarsRaceSnapshot& snapshot) const {
    snapshot.inputRail = outputRailOf(snapshot.inputRail);
    snapshot.outputRail = snapshot.inputRail;
}

void TrackBrick::clear() {
    rails.clear();
    inputRails.clear();
    outputRails.clear();
}

std::string TrackBrick::toString() const {
    return "[Class " + unqualifiedName(typeid(*this)) + "] x:" + numberToString(x()) +
           " y:" + numberToString(y());
}

void TrackBrick::buildRails(const std::function<std::unique_ptr<TrackBrickRail>(int lane)>& railOf) {
    for (int lane = 0; lane < RAILS; ++lane) {
        rails.push_back(railOf(lane));
        inputRails.push_back(lane);
        outputRails.push_back(lane);
    }
}

} // namespace rampiro
