/*
 * Brings both clients from the chosen track to the countdown. The inviter sends the track, both
 * load it and report back, and once both are ready the inviter generates the race id and sends it.
 * Each client then tells the server; the invited one reports its success to the inviter, who
 * starts the synchronized event that puts both into Racing. The flags in _race record which steps
 * are done, and whichever report comes last triggers the next step.
 */
#include "com/project/ClientsCommunicationManager.hpp"
#include "com/project/MessengerMain.hpp"
#include "com/project/ServerServices.hpp"
#include "com/project/Vars.hpp"
#include "com/project/assets/Waiter.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "platform/channel/PeerChannel.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Trace.hpp"

namespace rampiro {

namespace {

constexpr std::string_view COUNTDOWN = "raceCountdownStart";
// Bounds what the other client may put into ServerServices::raceId.
constexpr std::size_t LONGEST_RACE_ID = 32;

bool isInviter() {
    return PeerChannel::instance().isInviter();
}

bool isContestTrack(int trackId) {
    return Vars::goodTiming(trackId).has_value();
}

// Accepts 1 to 32 decimal digits: "0042" passes, while "-7", an empty text or 33 digits do not.
bool isRaceId(std::string_view text) {
    return !text.empty() && text.size() <= LONGEST_RACE_ID &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

void ClientsCommunicationManager::trackSelected(int trackId) {
    if (_phase == Phase::ChoosingTrack && isInviter() && isContestTrack(trackId)) {
        send("trackSelected", {{"trackId", std::to_string(trackId)}});
        loadTrack(trackId);
    }
}

void ClientsCommunicationManager::trackLoaded(int trackId) {
    // Shown before the check below, which may go straight on to callRaceWillStart() and its own
    // waiting message.
    MessengerMain::root().waiter().waitingFor("remoteClientHasLoadTheTrack");
    _race.localTrackLoaded = true;
    send("trackLoaded", {{"trackId", std::to_string(trackId)}});
    checkIfTheRaceCanStart();
}

void ClientsCommunicationManager::loadTrack(int trackId) {
    // Cleared before loading, so no flag or speed of an earlier race counts in this one.
    _race = {};
    enter(Phase::LoadingTrack);
    MessengerMain::root().loadTrack(trackId);
}

void ClientsCommunicationManager::remoteSelectedTheTrack(const ChannelEvent& message) {
    // An unreadable id becomes 0, outside the 1 to 3 that a player can choose.
    const int trackId = parseInteger(message.value("trackId")).value_or(0);
    if (_phase == Phase::ChoosingTrack && !isInviter() && isContestTrack(trackId)) {
        loadTrack(trackId);
    }
}

void ClientsCommunicationManager::remoteLoadedTheTrack(const ChannelEvent& message) {
    // An unreadable id gives an empty optional, which equals no track.
    if (_phase == Phase::LoadingTrack && parseInteger(message.value("trackId")) == Vars::trackIdNow) {
        _race.remoteTrackLoaded = true;
        checkIfTheRaceCanStart();
    }
}

void ClientsCommunicationManager::remoteNamedTheRace(const ChannelEvent& message) {
    // The inviter names the race only after hearing that this client has loaded the track, so an
    // earlier id is out of place.
    if (_phase == Phase::LoadingTrack && !isInviter() && _race.localTrackLoaded &&
        isRaceId(message.value("raceId"))) {
        ServerServices::raceId = message.value("raceId");
        callRaceWillStart();
    }
}

void ClientsCommunicationManager::remoteToldTheServer(const ChannelEvent& message) {
    // The exchange comes last, so the flag is set only by a fitting report, and a repeated one
    // does not start the countdown again.
    if (_phase == Phase::Starting && isInviter() && message.value("raceId") == ServerServices::raceId &&
        !std::exchange(_race.remoteRaceWillStartCalled, true)) {
        checkIfTheCountDownCanStart();
    }
}

// Called after either report of a loaded track; the second one passes. On the invited client it
// does nothing, as that one waits for the id.
void ClientsCommunicationManager::checkIfTheRaceCanStart() {
    if (isInviter() && _race.localTrackLoaded && _race.remoteTrackLoaded) {
        ServerServices::generateRaceId();
        send("raceIdCommunication", {{"raceId", ServerServices::raceId}});
        callRaceWillStart();
    }
}

void ClientsCommunicationManager::callRaceWillStart() {
    // Has to precede the server call, whose handler ignores answers outside Starting.
    enter(Phase::Starting);
    MessengerMain::root().waiter().waitingFor("serverSaving");
    ServerServices::raceWillStart(SlotCarsRaceManager::instance().userPlayerNumber, Vars::trackIdNow);
}

void ClientsCommunicationManager::ServerServices_raceWillStartHandler(const ServerServiceEvent& event) {
    // Passes over answers of other services, those that come after the race was given up, and a
    // second answer for the same race.
    if (event.service() != ServerServiceEvent::RACE_WILL_START || _phase != Phase::Starting ||
        _race.raceWillStartCalled) {
        return;
    }
    // raceWillStartCalled stays false and the other client is told nothing, so no countdown can
    // start.
    if (!event.isOk()) {
        MessengerMain::root().serverProblem();
        return;
    }

    if (!isInviter()) {
        send("raceWillStartCalled", {{"raceId", ServerServices::raceId}});
    }
    MessengerMain::root().waiter().waitingFor("countdownWillStart");
    SlotCarsRaceManager::instance().prepareCars();
    // Set once the cars are prepared, because the check that follows may start the countdown.
    _race.raceWillStartCalled = true;
    checkIfTheCountDownCanStart();
}

// Passes on the inviter alone, since remoteToldTheServer() sets the remote flag only there.
void ClientsCommunicationManager::checkIfTheCountDownCanStart() {
    if (_race.raceWillStartCalled && _race.remoteRaceWillStartCalled) {
        PeerChannel::instance().startSynchronizedEvent(COUNTDOWN, Vars::waitingForTheCountdownStart);
    }
}

void ClientsCommunicationManager::channel_synchronizedEventHandler(const ChannelEvent& event) {
    // The invited client never learns the remote flag, so its own has to be enough.
    const bool bothAreReady = _race.raceWillStartCalled && (!isInviter() || _race.remoteRaceWillStartCalled);
    if (event.name != COUNTDOWN || _phase != Phase::Starting || !bothAreReady) {
        return;
    }
    trace(COUNTDOWN);
    enter(Phase::Racing);
    MessengerMain::root().waiter().hide();
    MessengerMain::root().countDownMustStart();
}

} // namespace rampiro
