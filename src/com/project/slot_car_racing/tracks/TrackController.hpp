#pragma once

#include "com/project/slot_car_racing/tracks/TrackModel.hpp"

namespace rampiro {

/// Builds a track's bricks, puts the cars on the grid and follows each car over the bricks: its place, its
/// lane and its laps. A view makes a new one for every race.
class TrackController : public Tracked {
public:
    explicit TrackController(TrackView& owner);

    /// From the model's configuration. Throws BadTrackConfiguration.
    void buildTrack();

    /// Gives every car a new snapshot on its start rail.
    void prepareCars();

    /// Works out everything that follows from the snapshot's position, and has the view place the car.
    void fillSlotCarsRaceSnapshot(SlotCarsRaceSnapshot& snapshot);

    void clear();
    std::string toString() const { return "[Class TrackController]"; }

    TrackView& view;
    TrackModel model;

private:
    void SlotCarsRaceManager_raceWillStartSoonHandler(const SlotCarsEvent& event);
    bool walkToEndOfLap(SlotCarsRaceSnapshot& snapshot);
    void completeLap(SlotCarsRaceSnapshot& snapshot);
    std::size_t indexOf(const TrackBrick* brick) const;

    std::vector<std::shared_ptr<TrackBrick>> _trackBricks; ///< in driving order
};

} // namespace rampiro
