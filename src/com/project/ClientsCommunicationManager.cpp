/*
 * Drives a two-player race as a phase machine on each client, fed by PeerChannel events, the
 * player's answers and timers. enter() is the one place that changes _phase, so each change also
 * replaces the waiting timer. An invitation leads the asking client from Asking, and the asked one
 * from Asked, to ChoosingTrack; loading, countdown and race then go on with the same _phase and
 * _race. Messages are sorted by their "type" text, and their handlers drop those that do not fit
 * the phase. register_() has to run first, since it attaches the listeners.
 */
#include "com/project/ClientsCommunicationManager.hpp"

#include "com/project/MessengerMain.hpp"
#include "com/project/ServerServices.hpp"
#include "com/project/Vars.hpp"
#include "com/project/assets/Waiter.hpp"
#include "com/project/sections/Address.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "platform/channel/PeerChannel.hpp"

namespace rampiro {

namespace {

using Phase = ClientsCommunicationManager::Phase;

constexpr std::string_view INVITATION = "askRemoteClientToPlay";
constexpr double PING_PERIOD = 60000;

/// How many seconds a phase may last; none for those that this player can end.
std::optional<double> patienceFor(Phase phase) {
    switch (phase) {
    case Phase::Asking: return 60;
    case Phase::ChoosingTrack: return 120;
    case Phase::LoadingTrack: return 60;
    case Phase::Starting: return 45;
    // The 10 seconds of TimeIsUp follow, so a player who has finished waits about 70 seconds in
    // all.
    case Phase::Finished: return 60;
    case Phase::TimeIsUp: return 10;
    // Idle, Asked and Racing run without a limit. A phase added to the enum lands here too, so one
    // that only waits for the other client needs its own case.
    default: return std::nullopt;
    }
}

// channel_requestAccomplishedHandler() compares with the text "true", so the two have to stay in
// step.
ChannelData responseOf(bool accepted) {
    return {{"response", accepted ? "true" : "false"}};
}

} // namespace

void ClientsCommunicationManager::register_() {
    remoteAppClosed = false;
    userIsSaving = false;
    // Reaches PeerChannel through stopUpdates(), which is why the channel has to be initialised by
    // now.
    enter(Phase::Idle);

    PeerChannel& channel = PeerChannel::instance();
    channel.addEventListener(ChannelEvent::DATA_RECEIVED, &channel_dataReceivedHandler);
    channel.addEventListener(ChannelEvent::REMOTE_APP_CLOSED, &channel_remoteAppClosedHandler);
    channel.addEventListener(ChannelEvent::CONNECTION_LOST, &channel_connectionLostHandler);
    channel.addEventListener(ChannelEvent::REQUEST_RECEIVED, &channel_requestReceivedHandler);
    channel.addEventListener(ChannelEvent::REQUEST_ACCOMPLISHED, &channel_requestAccomplishedHandler);
    channel.addEventListener(ChannelEvent::SYNCHRONIZED_EVENT_STARTED, &channel_synchronizedEventHandler);
    channel.addEventListener(ChannelEvent::WILL_BE_UPDATED, &channel_willBeUpdatedHandler);
    channel.addEventListener(ChannelEvent::UPDATES_STOPPED, &channel_updatesStoppedHandler);
    channel.addEventListener(ChannelEvent::UPDATE_RECEIVED, &channel_updateReceivedHandler);
    // The listeners are in place first, so nothing that the ping sets off goes unheard.
    channel.ping();
    channel.pingEvery(PING_PERIOD);

    ServerServices::addEventListener(ServerServiceEvent::RACE_WILL_START,
                                     &ServerServices_raceWillStartHandler);
    // Failures go to the same handler, which sorts out other services by service() and tells
    // success from failure by isOk().
    ServerServices::addEventListener(ServerServiceEvent::FAILED, &ServerServices_raceWillStartHandler);

    SlotCarsRaceManager& manager = SlotCarsRaceManager::instance();
    manager.addEventListener(SlotCarsEvent::RACE_START, &SlotCarsRaceManager_raceStartHandler);
    manager.addEventListener(SlotCarsEvent::RACE_END, &SlotCarsRaceManager_raceEndHandler);
}

bool ClientsCommunicationManager::usersAreConnected() {
    return !remoteAppClosed &&
           PeerChannel::instance().connectionType() != PeerChannel::ConnectionType::Disconnected;
}

void ClientsCommunicationManager::askRemoteClientToPlay() {
    Waiter& waiter = MessengerMain::root().waiter();
    if (usersAreConnected() && !userIsSaving && _phase == Phase::Idle) {
        // The phase changes before the request goes out, as an answer is heeded in Asking alone.
        enter(Phase::Asking);
        waiter.waitingFor("askRemoteClientToPlay");
        PeerChannel::instance().request(INVITATION);
    } else if (_phase == Phase::Idle) {
        // Reached from Idle without a connection or while a result is being saved. In any other
        // phase the call does nothing.
        waiter.okAlert(remoteAppClosed ? "askRemoteClientToPlayRemoteAppClosed"
                                       : "askRemoteClientToPlayImpossible");
    }
}

void ClientsCommunicationManager::closeRace() {
    if (_phase != Phase::Idle) {
        // Idle comes first, so a further call made in reaction to this one finds nothing to
        // withdraw from and sends nothing.
        enter(Phase::Idle);
        send("closeRace");
    }
}

void ClientsCommunicationManager::giveUp(std::string_view alertId) {
    closeRace();
    MessengerMain::root().breakOff(alertId);
}

void ClientsCommunicationManager::enter(Phase phase) {
    _phase = phase;
    // Without this, the limit of the phase just left could run out in the new one.
    _patience.kill();
    if (const std::optional<double> seconds = patienceFor(phase)) {
        _patience = tweens::delayedCall(*seconds, &patienceRanOut);
    }
    if (phase == Phase::Idle) {
        // In Idle there is no race to report on, so the speed updates and the silence timer end
        // with it.
        stopUpdates();
        _lastAverageSpeedUpdate.kill();
    }
}

void ClientsCommunicationManager::patienceRanOut() {
    if (_phase == Phase::Finished) {
        // Deciding alone could cross with the other's finish, and both would win.
        enter(Phase::TimeIsUp);
        // A client that is still racing and has our raceEnd reacts by ending with speed 0, see
        // remoteStoppedWaiting(). If its raceEnd arrives during TimeIsUp, that settles the race.
        send("finishWaitExpired");
    } else if (_phase == Phase::TimeIsUp) {
        // No last word came, so the speed last reported has to do: with 5.2 here against 5.0
        // reported, this player wins.
        _race.finishWaitExpired = true;
        checkifBothClientFinishedRace();
    } else if (_phase == Phase::ChoosingTrack && PeerChannel::instance().isInviter()) {
        // Here the delay is the inviter's own, so the alert about an unwilling friend would not
        // fit; the invited client does get it below.
        MessengerMain::root().leaveFor(address::HOME);
    } else {
        giveUp("remoteClientDontWantToPlay");
    }
}

// Drops the message silently without a connection. The data is taken by value, so adding "type"
// leaves the caller's copy alone.
void ClientsCommunicationManager::send(std::string_view type, ChannelData data) {
    if (usersAreConnected()) {
        data["type"] = type;
        PeerChannel::instance().sendData(std::move(data));
    }
}

void ClientsCommunicationManager::channel_dataReceivedHandler(const ChannelEvent& event) {
    const std::string type = event.value("type");
    if (type == "trackSelected") {
        remoteSelectedTheTrack(event);
    } else if (type == "trackLoaded") {
        remoteLoadedTheTrack(event);
    } else if (type == "raceIdCommunication") {
        remoteNamedTheRace(event);
    } else if (type == "raceWillStartCalled") {
        remoteToldTheServer(event);
    } else if (type == "raceEnd") {
        remoteEndedTheRace(event);
    } else if (type == "finishWaitExpired") {
        remoteStoppedWaiting();
    } else if (type == "closeRace") {
        remoteClosedTheRace();
    }
}

/// A friend who closes the game gives up the race: this player races on, and wins on finishing.
void ClientsCommunicationManager::channel_remoteAppClosedHandler() {
    remoteAppClosed = true;
    if (isInRace()) {
        // In Finished this ends the race at once with a win, as nothing more can come from the
        // other.
        remoteClosedTheRace();
    } else if (_phase != Phase::Idle) {
        giveUp("askRemoteClientToPlayRemoteAppClosed");
    }
}

/// Nobody wins by a broken line: it looks the same from both of its ends.
void ClientsCommunicationManager::channel_connectionLostHandler() {
    remoteAppClosed = true;
    // In Racing the other's result or withdrawal may already be known, and then the line is no
    // longer needed. In Finished neither can be, or checkifBothClientFinishedRace() would have
    // ended the race.
    const bool canDecideAlone =
        _phase == Phase::Racing && (_race.remoteClientEndRace || _race.remoteUserClosedTheRace);
    if (_phase != Phase::Idle && !canDecideAlone) {
        giveUp("askRemoteClientToPlayRemoteAppClosed");
    }
}

void ClientsCommunicationManager::remoteClosedTheRace() {
    if (isInRace()) {
        // A result already reported stands: a friend who leaves after finishing can still win.
        if (!_race.remoteClientEndRace) {
            _race.remoteUserClosedTheRace = true;
            SlotCarsRaceManager::instance().invalidateGhostCar();
        }
        checkifBothClientFinishedRace();
    } else if (_phase != Phase::Idle) {
        // The other has already left, so unlike giveUp() this sends no closeRace back.
        enter(Phase::Idle);
        MessengerMain::root().breakOff("remoteClientDontWantToPlay");
    }
}

void ClientsCommunicationManager::channel_requestReceivedHandler(ChannelEvent& event) {
    // While the question is open, a repeated invitation opens no second alert.
    if (event.name != INVITATION || _phase == Phase::Asked) {
        return;
    }
    if (_phase == Phase::Idle && !userIsSaving && Vars::sectionNow != address::REGISTRATION) {
        // Nothing goes into event.data here; the reply follows from answerInvitation() through
        // answerRequest().
        enter(Phase::Asked);
        MessengerMain::root().waiter().okKoAlert("remoteClientAskedToPlay", &answerInvitation);
    } else {
        // Two who ask each other at the same moment have both said yes.
        event.data = responseOf(_phase == Phase::Asking);
    }
}

void ClientsCommunicationManager::channel_requestAccomplishedHandler(const ChannelEvent& event) {
    // An answer that comes after the 60 seconds of Asking, or after closeRace(), finds another
    // phase and is ignored.
    if (event.name != INVITATION || _phase != Phase::Asking) {
        return;
    }
    MessengerMain& root = MessengerMain::root();
    root.waiter().hide();
    if (event.value("response") == "true") {
        goToTrackChoice();
    } else {
        enter(Phase::Idle);
        root.breakOff("remoteClientDontWantToPlay");
    }
}

void ClientsCommunicationManager::answerInvitation(bool accepted) {
    if (_phase != Phase::Asked) {
        return;
    }
    // Idle remains after a refusal, or when the request is no longer pending; an accepted one that
    // still is moves on to ChoosingTrack.
    enter(Phase::Idle);
    if (PeerChannel& channel = PeerChannel::instance(); channel.isRequestPending(INVITATION)) {
        channel.answerRequest(INVITATION, responseOf(accepted));
        if (accepted) {
            goToTrackChoice();
        }
    }
}

// Both clients come here, also when their invitations crossed; isInviter() then decides who
// chooses and who waits.
void ClientsCommunicationManager::goToTrackChoice() {
    enter(Phase::ChoosingTrack);
    if (PeerChannel::instance().isInviter()) {
        MessengerMain::root().selectTrack();
    } else {
        MessengerMain::root().waiter().waitingFor("remoteClientHasToSelectTheTrack");
    }
}

} // namespace rampiro
