#pragma once

#include "com/project/slot_car_racing/race/SlotCarsRaceSnapshot.hpp"
#include "com/project/slot_car_racing/tracks/geom/Line.hpp"

#include <concepts>
#include <memory>

namespace rampiro {

/// One lane of one brick. Distances are pixels from the lane's entry, which is the origin; heading 0 points
/// up the screen and positive angles turn clockwise.
class TrackBrickRail {
public:
    virtual ~TrackBrickRail() = default;

    double length() const;

    /// Takes the snapshot's position as a distance into this rail, and fills in the place, heading and curve
    /// there. Throws std::out_of_range beyond the rail's end.
    void fillSlotCarsRaceSnapshot(SlotCarsRaceSnapshot& snapshot) const;

    void clear() { lines.clear(); }
    std::string toString() const;

    std::vector<std::unique_ptr<Line>> lines;

protected:
    /// In driving order. Each kind of rail calls it from its constructor.
    template <std::derived_from<Line>... Segments>
    void buildLines(const Segments&... segments) {
        (lines.push_back(std::make_unique<Segments>(segments)), ...);
    }
};

} // namespace rampiro
