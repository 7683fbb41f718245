#pragma once

#include "framework/core/StaticOnly.hpp"
#include "platform/channel/ChannelEvent.hpp"
#include "platform/time/Tweens.hpp"

namespace rampiro {

class ServerServiceEvent;

/// Takes the two clients of the messaging edition through a race together, from the invitation to the result
/// (docs/messenger.md). Either player may ask the other; the inviting client chooses the track and names the
/// race.
///
/// What the other client says counts only in the phase where it belongs, and every phase in which a player
/// can only wait has an end.
class ClientsCommunicationManager : public StaticOnly<ClientsCommunicationManager> {
public:
    enum class Phase {
        Idle,
        Asking,
        Asked,
        ChoosingTrack,
        LoadingTrack,
        Starting, ///< telling the server, and waiting for the countdown
        Racing,
        Finished, ///< waiting for the other to finish
        TimeIsUp, ///< waiting for the other's last word
    };

    static inline bool remoteAppClosed = false;

    /// From the result until the player has saved it or let it go. Nobody can ask for a race meanwhile.
    static inline bool userIsSaving = false;

    /// Once, after the channel's own initialisation.
    static void register_();

    static Phase phase() { return _phase; }
    static bool usersAreConnected();

    static void askRemoteClientToPlay();

    /// The inviting player's choice, from 1 to 3.
    static void trackSelected(int trackId);
    static void trackLoaded(int trackId);

    /// Withdraws from whatever is under way, and tells the other.
    static void closeRace();

    /// Withdraws, and tells the player why with one of the dialog's alerts.
    static void giveUp(std::string_view alertId);

private:
    /// What is known of one race. Speeds are averages, in pixels a tick.
    struct Race {
        bool localTrackLoaded;
        bool remoteTrackLoaded;
        bool raceWillStartCalled;
        bool remoteRaceWillStartCalled;
        bool remoteClientEndRace;
        bool remoteUserClosedTheRace;
        bool finishWaitExpired;
        double localSpeed;
        double remoteSpeed; ///< as last reported
    };

    // ClientsCommunicationManager.cpp
    static void enter(Phase phase);
    static void patienceRanOut();
    static void send(std::string_view type, ChannelData data = {});
    static void channel_dataReceivedHandler(const ChannelEvent& event);
    static void channel_remoteAppClosedHandler();
    static void channel_connectionLostHandler();
    static void remoteClosedTheRace();
    static void channel_requestReceivedHandler(ChannelEvent& event);
    static void channel_requestAccomplishedHandler(const ChannelEvent& event);
    static void answerInvitation(bool accepted);
    static void goToTrackChoice();

    // ClientsCommunicationManagerStart.cpp
    static void loadTrack(int trackId);
    static void remoteSelectedTheTrack(const ChannelEvent& message);
    static void remoteLoadedTheTrack(const ChannelEvent& message);
    static void remoteNamedTheRace(const ChannelEvent& message);
    static void remoteToldTheServer(const ChannelEvent& message);
    static void checkIfTheRaceCanStart();
    static void callRaceWillStart();
    static void ServerServices_raceWillStartHandler(const ServerServiceEvent& event);
    static void checkIfTheCountDownCanStart();
    static void channel_synchronizedEventHandler(const ChannelEvent& event);

    // ClientsCommunicationManagerRace.cpp
    static bool isInRace() { return _phase >= Phase::Racing; }
    static void SlotCarsRaceManager_raceStartHandler();
    static void SlotCarsRaceManager_raceEndHandler();
    static void stopUpdates();
    static void listenForSilence();
    static void channel_willBeUpdatedHandler(ChannelEvent& event);
    static void channel_updatesStoppedHandler(const ChannelEvent& event);
    static void channel_updateReceivedHandler(const ChannelEvent& event);
    static bool takeRemoteSpeed(const ChannelEvent& message);
    static void remoteEndedTheRace(const ChannelEvent& message);
    static void remoteStoppedWaiting();
    static void endLocalRace(double averageSpeed);
    static void checkifBothClientFinishedRace();

    static inline Phase _phase = Phase::Idle;
    static inline Race _race{};
    static inline TweenHandle _patience;
    static inline TweenHandle _lastAverageSpeedUpdate;
};

} // namespace rampiro
