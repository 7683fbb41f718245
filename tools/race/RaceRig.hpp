#pragma once

#include "com/project/Vars.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "com/project/slot_car_racing/tracks/TrackView.hpp"
#include "hosts/headless/HeadlessHost.hpp"

namespace rampiro::race {

/// Who starts on a rail, counted from 1: a person, or with a replay a ghost. An empty replay leaves the ghost
/// to the built-in driver.
struct Entrant {
    int rail = 1;
    std::optional<std::string> replay;
};

/// The real race engine on any track, without the game around it. It needs no baked assets. There is one race
/// manager, so there is one rig at a time.
class RaceRig {
public:
    /// Throws XmlError or BadTrackConfiguration.
    RaceRig(headless::HeadlessHost& host, std::string_view configuration);
    ~RaceRig();

    int numberOfRails() const { return Vars::trackNumberOfRails; }

    /// Gives the entrants the player slots in order and puts them on the grid, with the countdown held.
    void prepare(int laps, const std::vector<Entrant>& entrants);

    /// Runs the countdown, and stops between the lights going out and the first tick.
    void countDown();

    /// Holds or lifts a person's throttle.
    static void setThrottle(int playerId, bool held);

    /// Races one person alone, pressing as the replay says and calling back after each tick. The race time in
    /// whole milliseconds; none when the replay ends first.
    std::optional<int> drive(int laps, int rail, std::string_view replay,
                             const std::function<void()>& afterTick = {});

    SlotCarsRaceManager& manager() { return *_manager; }
    TrackView& view() { return *_view; }
    Car& car(int rail) { return *cars.at(static_cast<std::size_t>(rail - 1)); }
    SlotCarsRaceSnapshot& snapshot(int rail) { return *_view->controller->model.snapshotOf(car(rail)); }

    /// Four UserCars. Put another kind in before prepare().
    RaceCars cars;

private:
    void enter(PlayerSlot& slot, const Entrant& entrant);

    headless::HeadlessHost& _host;
    std::shared_ptr<SlotCarsRaceManager> _manager;
    std::shared_ptr<TrackView> _view;
};

/// The whole of a track's file. Throws std::runtime_error.
std::string readTrackFile(const std::string& path);

} // namespace rampiro::race
