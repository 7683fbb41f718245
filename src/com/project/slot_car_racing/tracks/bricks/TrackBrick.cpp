#include "com/project/slot_car_racing/tracks/bricks/TrackBrick.hpp"

#include "platform/core/Strings.hpp"
#include "platform/core/Trace.hpp"

namespace rampiro {

void TrackBrick::fillSlotCarsRaceSnapshot(SlotCarsRaceSnapshot& snapshot) {
    rails.at(static_cast<std::size_t>(snapshot.inputRail))->fillSlotCarsRaceSnapshot(snapshot);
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

void TrackBrick::addRail(std::unique_ptr<TrackBrickRail> rail, int outputRail) {
    inputRails.push_back(static_cast<int>(rails.size()));
    outputRails.push_back(outputRail);
    rails.push_back(std::move(rail));
}

} // namespace rampiro
