#pragma once

#include "com/project/Main.hpp"
#include "com/project/assets/Waiter.hpp"

namespace rampiro {

class ContestRace;
class LoadingEvent;
class ServerServiceEvent;

/// The root of the messaging edition, in which two friends race each other from two machines. It does what
/// ClientsCommunicationManager asks of the screen, and afterwards takes the result to the score services.
class MessengerMain : public Main {
public:
    /// For developers: starts a race on the first track at once, with nobody else.
    static constexpr bool PERFECT_CAR = false;

    static MessengerMain& root();

    explicit MessengerMain(const Placement& placement);

    Waiter& waiter() const { return TL_waiter; }

    /// Asks the other player for a race, or with the track chooser up takes its choice.
    void playButton_mouseUpHandler();

    void selectTrack();
    void loadTrack(int trackId);
    void raceResult(bool isWinner);

    /// Lets go of any race and of its result, and shows another screen.
    void leaveFor(std::string_view address);

    /// Goes home, and says why with one of the dialog's alerts.
    void breakOff(std::string_view alertId);

    /// Goes home from a race that the score services refused or did not answer, and says so for a while.
    void serverProblem();

private:
    // MessengerMain.cpp
    void startEdition() override;
    void bindButtons();
    void closeRaceButton_mouseUpHandler();
    void resumeRaceMusic();
    void showConnection();
    void showScreen(std::string_view address);
    void showRaceButtons(bool racing);
    void trackLoading(const LoadingEvent& event);
    void setUpRace(const std::shared_ptr<DisplayObject>& content);

    // MessengerMainResults.cpp
    void ServerServices_serviceHandler(const ServerServiceEvent& event);
    void goodTimeOk();
    void nowSaveData();
    void userMustLoginToSave(const ServerServiceEvent& reply);
    void registrationAnswered(const ServerServiceEvent& reply);
    void nowLogin();
    void callLogin(const Waiter::Credentials& form);
    void loginCanceled();
    void nowRegister();
    void playAgain();
    void callSaveData();
    void allDataIsSaved();
    void dataSaved();
    void showResult(bool isWinner);

    Waiter& TL_waiter;
    ContestRace& _raceScreen;
    Sprite& TL_sectionButtons;
    Sprite& TL_playingGameButtons;
    DisplayObject& TL_playButton;
    double _barTop; ///< where a bar stands while it is in use
};

} // namespace rampiro
