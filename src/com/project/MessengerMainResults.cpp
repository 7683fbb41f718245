/*
 * Takes a finished race to the score services, one reply at a time. raceResult reports the race,
 * perhaps after a dialog about a good time; the reply leads to the question of who is logged in,
 * and that either to saving or to a choice of login, registration and leaving. The result waits in
 * Vars::saveDataParameters until it is sent, or until leaveFor drops it. Replies arrive in
 * ServerServices_serviceHandler, which picks the next step.
 */
#include "com/project/ClientsCommunicationManager.hpp"
#include "com/project/MessengerMain.hpp"
#include "com/project/ServerServices.hpp"
#include "com/project/Vars.hpp"
#include "com/project/sections/ContestRace.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "com/project/slot_car_racing/tracks/TrackController.hpp"

namespace rampiro {

namespace {

using Protocol = ClientsCommunicationManager;

constexpr std::string_view RESULT_TITLE = "Risultato";

constexpr std::string_view WIN_PROMPT = "Complimenti hai vinto la gara<br/>"
                                        "e hai guadagnato 200 punti!<br/>"
                                        "Salva i tuoi dati per salire in classifica<br/>"
                                        "e vincere il corso di guida in pista<br/>"
                                        "a bordo di Zendrak R!<br/>"
                                        "Se sei già registrato effettua il login.";

constexpr std::string_view LOSS_PROMPT = "Mi dispiace hai perso la gara<br/>"
                                         "e non hai guadagnato punti.<br/>"
                                         "Registrati per rigiocare, migliorare<br/>"
                                         "la tua posizione in classifica e vincere<br/>"
                                         "il corso di guida in pista a bordo di Zendrak R!<br/>"
                                         "Se sei già registrato effettua il login.";

constexpr std::string_view WIN_SAVED = "Complimenti hai vinto la gara<br/>"
                                       "e hai guadagnato 200 punti!<br/>"
                                       "I tuoi dati sono stati salvati.<br/>"
                                       "Gioca ancora per vincere il corso di guida<br/>"
                                       "in pista a bordo di Zendrak R!";

// Also shown after a race without a time, which is why it says nothing about saved data.
constexpr std::string_view LOSS_SAVED = "Mi dispiace hai perso la gara<br/>"
                                        "e non hai guadagnato punti.<br/>"
                                        "Riprova per salire in classifica e vincere<br/>"
                                        "il corso di guida in pista a bordo di Zendrak R!";

int playerNumber() {
    return SlotCarsRaceManager::instance().userPlayerNumber;
}

bool hasCrossedTheLine() {
    const TrackModel& model = SlotCarsRaceManager::instance().trackController()->model;
    return model.snapshotOf(*model.firstCar)->raceIsJustFinished;
}

/// Whether the dialog is waiting for that service. The hall of fame and the race's start look after their
/// own, and who is logged in matters only to a result that is being saved.
bool isAwaited(std::string_view service) {
    if (service == ServerServiceEvent::IS_LOGGED || service == ServerServiceEvent::LOGIN) {
        return Protocol::userIsSaving;
    }
    return service != ServerServiceEvent::HALL_OF_FAME && service != ServerServiceEvent::RACE_WILL_START;
}

} // namespace

void MessengerMain::raceResult(bool isWinner) {
    // Kept because the later steps run from replies and buttons, where isWinner is no longer at
    // hand.
    Vars::savedRaceResult = isWinner;
    if (!hasCrossedTheLine()) {
        // Without a time there is nothing to save.
        leaveFor(address::HIGHSCORE);
        // Comes after leaveFor, which hides the dialog. Without a time the text for a loss is
        // shown, whatever isWinner says.
        showResult(false);
        return;
    }

    showRaceButtons(false);
    _raceScreen.showInstruments(false);
    stopCarSounds();

    const auto time = static_cast<int>(Vars::savedRaceTiming);
    // A track may have no good time, and an equal one does not count: with 30000 to beat, 29999
    // brings up the dialog and 30000 goes straight on. Both ways lead to goodTimeOk.
    if (const std::optional<int> goodTime = Vars::goodTiming(Vars::trackIdNow);
        goodTime && time < *goodTime) {
        TL_waiter.goodTime(time, *goodTime, [this] { goodTimeOk(); });
    } else {
        goodTimeOk();
    }
}

void MessengerMain::ServerServices_serviceHandler(const ServerServiceEvent& event) {
    const std::string& type = event.type();
    if (!isAwaited(event.service())) {
        return;
    }

    // Tested by service and not by type, so a registration that failed gets its own alert and the
    // player stays on the form instead of being sent home.
    if (event.service() == ServerServiceEvent::REGISTER) {
        registrationAnswered(event);
    } else if (type == ServerServiceEvent::IS_LOGGED || type == ServerServiceEvent::LOGIN) {
        // A refusal is a normal answer here and brings up the login prompt. The test is by type,
        // so a FAILED event from either service goes on to the next branch.
        userMustLoginToSave(event);
    } else if (!event.isOk()) {
        serverProblem();
    } else if (type == ServerServiceEvent::RACE_ENDED) {
        // The answer to this gets past isAwaited only while Protocol::userIsSaving is set.
        ServerServices::isLogged();
    } else if (type == ServerServiceEvent::SAVE_DATA) {
        allDataIsSaved();
    }
}

void MessengerMain::goodTimeOk() {
    TL_waiter.waitingFor("serverSaving");
    nowSaveData();
}

void MessengerMain::nowSaveData() {
    ServerServices::raceEnded(playerNumber(), Vars::trackIdNow, static_cast<int>(Vars::savedRaceTiming));
}

void MessengerMain::userMustLoginToSave(const ServerServiceEvent& reply) {
    // Filled before the reply is looked at, because both ways need it: callSaveData sends it at
    // once, and the prompt leaves it waiting for a login or a registration.
    Vars::saveDataParameters = {playerNumber(), Vars::trackIdNow, Vars::savedRaceTiming,
                                Vars::savedRaceResult, Vars::savedReplay};
    if (reply.isOk()) {
        callSaveData();
        return;
    }
    // The last button goes to the high scores through leaveFor, which drops the waiting result.
    TL_waiter.freeAlert(RESULT_TITLE, Vars::savedRaceResult ? WIN_PROMPT : LOSS_PROMPT,
                        {{"Login", [this] { nowLogin(); }},
                         {"Registrati", [this] { nowRegister(); }},
                         {"Classifica", [this] { playAgain(); }}});
}

/// Registering also logs in, so a result that was left waiting can be saved at once.
void MessengerMain::registrationAnswered(const ServerServiceEvent& reply) {
    if (!reply.isOk()) {
        TL_waiter.okAlert("registrationError");
    } else if (Vars::saveDataParameters) {
        callSaveData();
    } else {
        // Nothing was waiting, so the registration itself is the news. The alert follows leaveFor,
        // which would hide it.
        leaveFor(address::HIGHSCORE);
        TL_waiter.okAlert("registrationSuccessful");
    }
}

void MessengerMain::nowLogin() {
    TL_waiter.login([this](const Waiter::Credentials& form) { callLogin(form); },
                    [this] { loginCanceled(); });
}

void MessengerMain::callLogin(const Waiter::Credentials& form) {
    TL_waiter.waitingFor("serverResponse");
    // The reply comes back to userMustLoginToSave, so a refused login shows the prompt again.
    ServerServices::login(form.username, form.password);
}

void MessengerMain::loginCanceled() {
    // Starts again from the report of the race. Its reply asks once more who is logged in, and a
    // player who is not gets the prompt back.
    goodTimeOk();
}

void MessengerMain::nowRegister() {
    // leaveFor keeps the waiting result for this address, so registrationAnswered can still save
    // it.
    leaveFor(address::REGISTRATION);
}

void MessengerMain::playAgain() {
    dataSaved();
}

void MessengerMain::callSaveData() {
    TL_waiter.waitingFor("serverSaving");
    // Taking the result out empties its place, so the same race is not sent twice. value() throws
    // if nothing is there; one caller has just filled it and the other has tested it.
    const Vars::SaveDataParameters race = std::exchange(Vars::saveDataParameters, std::nullopt).value();
    ServerServices::saveData(race.playerNumber, race.trackId, static_cast<int>(race.raceTiming),
                             race.isWinner, race.replay);
}

void MessengerMain::allDataIsSaved() {
    // The screen changes first, because leaving hides the dialog that showResult opens.
    dataSaved();
    // Reads savedRaceResult, since saveDataParameters was emptied when the data was sent.
    showResult(Vars::savedRaceResult);
}

void MessengerMain::dataSaved() {
    leaveFor(address::HIGHSCORE);
}

void MessengerMain::showResult(bool isWinner) {
    TL_waiter.freeAlert(RESULT_TITLE, isWinner ? WIN_SAVED : LOSS_SAVED,
                        {{"Classifica", [this] { playAgain(); }}});
}

} // namespace rampiro
