#pragma once

#include "com/project/slot_car_racing/tracks/bricks/TrackBrickRail.hpp"
#include "platform/display/Sprite.hpp"

namespace rampiro {

/// One piece of a track: an invisible coordinate frame with a rail for each lane. The origin is the left end
/// of the edge where the cars come in, heading up. Lanes count from 0, from the left.
class TrackBrick : public Sprite {
public:
    static constexpr int DISTANCE_BETWEEN_RAILS = 24;

    // Of the track that is being built or raced.
    static inline int RAILS = 4;
    static inline int FIRST_RAIL_OFFSET = 27;

    /// Where a lane comes in.
    static double laneX(int lane) { return FIRST_RAIL_OFFSET + DISTANCE_BETWEEN_RAILS * lane; }

    /// Takes the snapshot's position as a distance into this brick, and gives coordinates in its frame.
    virtual void fillSlotCarsRaceSnapshot(SlotCarsRaceSnapshot& snapshot);

    /// Moves a car that leaves the brick to the lane on which its rail ends.
    void switchSlotCarsRaceSnapshotRails(SlotCarsRaceSnapshot& snapshot) const;

    double getInputRailLength(int lane) const { return rails.at(static_cast<std::size_t>(lane))->length(); }
    int outputRailOf(int lane) const { return outputRails.at(static_cast<std::size_t>(lane)); }

    /// By how many degrees the track turns here, clockwise.
    virtual double turn() const { return 0; }

    void clear();
    std::string toString() const override;

    // By the lane on which a car comes in.
    std::vector<std::unique_ptr<TrackBrickRail>> rails;
    std::vector<int> inputRails;
    std::vector<int> outputRails;

    bool switchRails = false;
    bool slideDisabled = false;

protected:
    /// Gives each lane a rail that ends on the same lane. Each kind of brick calls it from its constructor.
    void buildRails(const std::function<std::unique_ptr<TrackBrickRail>(int lane)>& railOf);
};

} // namespace rampiro
