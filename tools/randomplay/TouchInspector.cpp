/*
 * Checks the one-screen editions during random play, and brings a race under way to its end.
 * Whether there is a race is read from the current section alone, and the checks on the race
 * manager and the overlay apply only while there is one. A Robot on the same host does the
 * touching and driving, and the base class's requirements judge the outcome.
 */
#include "randomplay/TouchInspector.hpp"

#include "com/project/Vars.hpp"
#include "com/project/sections/Address.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "randomplay/Controls.hpp"

namespace rampiro::randomplay {

namespace {

constexpr std::string_view OVERLAY = "playGame/readyToStart";

} // namespace

TouchInspector::TouchInspector(headless::HeadlessHost& host)
    : Inspector(host, {"closeButton", "endRaceButton", "backButton", "pauseButton"}) {}

bool TouchInspector::hasRace() const {
    return Vars::sectionNow == address::PLAY_GAME;
}

void TouchInspector::finishRace() {
    Robot::Throttles throttles = Robot::builtInThrottles();
    for (const PlayerSlot& player : Vars::players) {
        // A third player has no car on a track with two rails that was chosen before they joined.
        if (player.active && player.carInstance) {
            // Keeps a recorded throttle, and gives a car without one an empty throttle.
            // Robot::drive takes that as used up from tick 0 and crawls, so this car gets to the
            // finish too.
            throttles.try_emplace(player.id);
        }
        // The overlay is looked at again for each player, as an earlier touch may have closed it.
        if (player.active && !player.readyToStartConfirmed && _robot.sees(OVERLAY)) {
            _host.tap(_robot.zoneOf(player.id));
        }
    }
    require(!_robot.sees(OVERLAY), "the overlay stays although everybody has touched it");
    _robot.drive(throttles);
    require(_host.runUntil([this] { return !hasRace(); }), "the race does not end");
}

void TouchInspector::checkRace() const {
    const SlotCarsRaceManager& race = SlotCarsRaceManager::instance();
    if (hasRace()) {
        require(race.raceStatus() != RACE_STOPPED, "the race screen has no race");
        require(!raceMoves() || !_robot.sees(OVERLAY), "the race goes on under the overlay");
        require(!race.paused || _robot.sees(OVERLAY), "the race is paused with no overlay");
    }
}

bool TouchInspector::canSetOut() const {
    return pointOn(_robot.part("home/singlePlayerButton")).has_value();
}

} // namespace rampiro::randomplay
