#include "com/project/ClientsCommunicationManager.hpp"
#include "com/project/MessengerMain.hpp"
#include "com/project/assets/Waiter.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "com/project/slot_car_racing/tracks/TrackController.hpp"
#include "platform/channel/PeerChannel.hpp"
#include "platform/core/Strings.hpp"

#include <algorithm>

namespace rampiro {

namespace {

struct UpdateSeries {
    std::string_view name;
    double period; ///< milliseconds
    int count;     ///< 0 for no end
};

/// One after the other. An average changes fastest at the start.
constexpr std::array<UpdateSeries, 4> SERIES{{
    {"firstAverageSpeedUpdateSeries", 50, 2},
    {"secondAverageSpeedUpdateSeries", 100, 4},
    {"thirdAverageSpeedUpdateSeries", 200, 8},
    {"normalAverageSpeedUpdateSeries", 500, 0},
}};

constexpr double SILENCE_SECONDS = 9;

auto findSeries(std::string_view name) {
    return std::find_if(SERIES.begin(), SERIES.end(),
                        [name](const auto& series) { return series.name == name; });
}

void start(const UpdateSeries& series) {
    PeerChannel::instance().startUpdates(series.name, series.period, series.count);
}

const TrackModel& model() {
    return SlotCarsRaceManager::instance().trackController()->model;
}

/// On each client the player's own car is the first, so both drive the very same course.
double localAverageSpeed() {
    return model().firstCar->averageSpeed;
}

/// The race's length over its ticks. With the distance run past the line, a car that crossed it a tick later
/// could have the higher average; as it is, a finish in the same tick is a tie.
double speedAtTheLine() {
    const int ticks = SlotCarsRaceManager::instance().framePassedFromStart;
    return ticks > 0 ? model().snapshotOf(*model().firstCar)->linePosition / ticks : 0;
}

} // namespace

void ClientsCommunicationManager::SlotCarsRaceManager_raceStartHandler() {
    if (_phase == Phase::Racing) {
        listenForSilence();
        stopUpdates();
        start(SERIES.front());
    }
}

void ClientsCommunicationManager::SlotCarsRaceManager_raceEndHandler() {
    if (_phase == Phase::Racing) {
        MessengerMain::root().waiter().waitingFor("remoteUserEndRace");
        endLocalRace(speedAtTheLine());
    }
}

void ClientsCommunicationManager::stopUpdates() {
    for (const UpdateSeries& series : SERIES) {
        PeerChannel::instance().invalidateUpdates(series.name);
    }
}

void ClientsCommunicationManager::listenForSilence() {
    _lastAverageSpeedUpdate.kill();
    _lastAverageSpeedUpdate = tweens::delayedCall(SILENCE_SECONDS, [] {
        if (!_race.remoteClientEndRace) {
            SlotCarsRaceManager::instance().invalidateGhostCar();
        }
    });
}

void ClientsCommunicationManager::channel_willBeUpdatedHandler(ChannelEvent& event) {
    event.data["averageSpeed"] = numberToString(localAverageSpeed());
}

void ClientsCommunicationManager::channel_updatesStoppedHandler(const ChannelEvent& event) {
    if (const auto series = findSeries(event.name); series < std::prev(SERIES.end())) {
        start(*std::next(series));
    }
}

void ClientsCommunicationManager::channel_updateReceivedHandler(const ChannelEvent& event) {
    if (findSeries(event.name) != SERIES.end() && takeRemoteSpeed(event)) {
        listenForSilence();
    }
}

/// False for a report that is out of place or out of range.
bool ClientsCommunicationManager::takeRemoteSpeed(const ChannelEvent& message) {
    const std::optional<double> speed = parseNumber(message.value("averageSpeed"));
    const bool stillRacing = isInRace() && !_race.remoteClientEndRace && !_race.remoteUserClosedTheRace;
    if (!stillRacing || !speed || *speed < 0 || *speed > Car::MAX_SPEED) {
        return false;
    }
    _race.remoteSpeed = *speed;
    SlotCarsRaceManager::instance().validateGhostCar(*speed);
    return true;
}

void ClientsCommunicationManager::remoteEndedTheRace(const ChannelEvent& message) {
    const bool hasStarted = SlotCarsRaceManager::instance().framePassedFromStart > 0;
    if (hasStarted && takeRemoteSpeed(message)) {
        _race.remoteClientEndRace = true;
        checkifBothClientFinishedRace();
    }
}

void ClientsCommunicationManager::remoteStoppedWaiting() {
    if (_phase == Phase::Racing && _race.remoteClientEndRace) {
        endLocalRace(0);
    }
}

void ClientsCommunicationManager::endLocalRace(double averageSpeed) {
    _race.localSpeed = averageSpeed;
    enter(Phase::Finished);
    stopUpdates();
    send("raceEnd", {{"averageSpeed", numberToString(averageSpeed)}});
    checkifBothClientFinishedRace();
}

void ClientsCommunicationManager::checkifBothClientFinishedRace() {
    const bool nothingMoreWillCome =
        _race.remoteClientEndRace || _race.remoteUserClosedTheRace || _race.finishWaitExpired;
    if (_phase < Phase::Finished || !nothingMoreWillCome) {
        return;
    }

    // Both clients compare the same two numbers, those that they sent each other.
    const bool faster = PeerChannel::instance().isInviter() ? _race.localSpeed >= _race.remoteSpeed
                                                            : _race.localSpeed > _race.remoteSpeed;
    enter(Phase::Idle);
    userIsSaving = true;
    MessengerMain::root().raceResult(faster || _race.remoteUserClosedTheRace);
}

} // namespace rampiro
