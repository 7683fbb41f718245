#pragma once

#include "com/project/sections/Section.hpp"
#include "com/project/slot_car_racing/cars/Car.hpp"

namespace rampiro {

class TrackView;
class TrackSelector;

/// The messaging edition's race screen: the track chooser, the wait for a track's module, and the race with
/// its instruments. Two machines cannot pause together, so there is no overlay and no pause.
class ContestRace : public Section {
public:
    explicit ContestRace(const Placement& placement);

    TrackSelector& trackSelector() const;

    /// From 0 to 1.
    void showLoading(double perc);

    /// Puts the player's car and the other's on the grid, ready for the countdown. Throws
    /// BadTrackConfiguration.
    void lineUp(const std::shared_ptr<TrackView>& track);

    void showInstruments(bool visible);
    void hide() override;

private:
    void createCars();
    void clearTrack();
    void updateInstruments();

    RaceCars _cars; ///< the player's, the other's, and two that never race
};

} // namespace rampiro
