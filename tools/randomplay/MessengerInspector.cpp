/*
 * Judges the messaging edition by the protocol's static phase and works its controls through the
 * robot. The phase tells whether a race is on, whether it has been decided and whether a new one
 * can begin.
 */
#include "randomplay/MessengerInspector.hpp"

#include "com/project/ClientsCommunicationManager.hpp"
#include "randomplay/Controls.hpp"

namespace rampiro::randomplay {

namespace {

using Protocol = ClientsCommunicationManager;

constexpr double TOP_SPEED = 100;
constexpr double MILLISECONDS_TO_RESULT = 120'000;

} // namespace

MessengerInspector::MessengerInspector(headless::HeadlessHost& host)
    : Inspector(host, {"Non ora", "Annulla", "Classifica", "Ok", "closeRaceButton", "homeButton"}) {}

bool MessengerInspector::hasRace() const {
    return Protocol::phase() == Protocol::Phase::Racing;
}

void MessengerInspector::finishRace() {
    _robot.race(TOP_SPEED);
    // This rests on the order of the Phase values: whatever comes before Racing counts as decided.
    const auto isDecided = [] { return Protocol::phase() < Protocol::Phase::Racing; };
    require(_host.runUntil(isDecided, MILLISECONDS_TO_RESULT), "the race does not end");
}

void MessengerInspector::checkRace() const {
    if (hasRace()) {
        require(raceMoves(), "the race stands still");
        require(_robot.dialog().empty(), "the dialog covers the race");
    }
}

bool MessengerInspector::canSetOut() const {
    // goHome() keeps waiting while a save is under way or the play button offers no point to tap.
    return Protocol::phase() == Protocol::Phase::Idle && !Protocol::userIsSaving &&
           pointOn(_robot.part("playButton")).has_value();
}

} // namespace rampiro::randomplay
