/*
 * Runs the data block of one player slot in two views. In the options view, typing goes straight
 * into the slot's name, and closing the soft keyboard leads through the hint to a name check on
 * the server. In the result view the slot is read for place, time and car, and its game record is
 * then closed. The slot in Vars is the shared state, so setPlayerId() has to come before the calls
 * that read or write it. registerNameChecks() must have run before a name is checked.
 */
#include "com/project/assets/PlayerData.hpp"

#include "com/project/GameOptions.hpp"
#include "com/project/GameServer.hpp"
#include "com/project/PlayerNames.hpp"
#include "com/project/ReplayManager.hpp"
#include "com/project/Vars.hpp"
#include "com/project/assets/CarSelector.hpp"
#include "com/project/slot_car_racing/cars/Car.hpp"
#include "com/project/slot_car_racing/cars/ReplayText.hpp"
#include "framework/core/TopLevel.hpp"
#include "framework/events/LoadingEvent.hpp"
#include "framework/net/getURL.hpp"
#include "platform/net/Url.hpp"
#include "platform/text/TextField.hpp"

namespace rampiro {

namespace {

/// Only the first two slots are told about the charts and have their names checked.
constexpr int LAST_CHECKED_SLOT = 2;

// Parts are looked up by these names and skipped where a layout lacks them, so a misspelt name
// goes unnoticed.
constexpr std::string_view OPTIONS_PARTS[] = {
    "playerTextContainer", "playerNameText", "playerNameBackground", "carText", "points", "points2"};
constexpr std::string_view RESULT_PARTS[] = {"resultNameText", "resultTimeText", "resultPositionText",
                                             "resultPlate",    "roundel",        "laurel"};

// Registration and call both build the id here and so agree on it; slot 1 gives "checkName1".
std::string nameCheckId(int playerId) {
    return "checkName" + std::to_string(playerId);
}

std::string positionText(int place) {
    // The phone shows a place of 1 or less as a bare number; other places come from texts such as
    // "racePosition2".
    if (Vars::isPhoneLayout() && place <= 1) {
        return std::to_string(place);
    }
    return Localizator::text("racePosition" + std::to_string(place));
}

/// In whole milliseconds; 0 without a race.
int raceTimeOf(const PlayerSlot& slot) {
    // The cast drops fractions: 12345.9 becomes 12345. A time below one millisecond therefore also
    // counts as no race.
    const auto& snapshot = slot.slotCarsRaceSnapshot;
    return snapshot && snapshot->raceTiming > 0 ? static_cast<int>(snapshot->raceTiming) : 0;
}

std::string compactReplayOf(const PlayerSlot& slot) {
    return slot.carInstance ? compactReplay(slot.carInstance->replay) : std::string();
}

// Needs the race snapshot and the car instance still in the slot, since time and replay are read
// from them. The timer id is dropped even when nothing is reported.
void closeGameRecord(PlayerSlot& slot) {
    // A car that was knocked off would not repeat its time from its replay, so that race is not reported.
    const bool reportable = !slot.isGhost && slot.carInstance && !slot.carInstance->affectedByOpponents;
    if (reportable && raceTimeOf(slot) != 0) {
        ReplayManager::stopGame(slot.timerId, raceTimeOf(slot), compactReplayOf(slot), false);
    }
    slot.timerId.reset();
}

/// A mail link is encoded like a form, except that a plus is no blank there.
std::string mailField(const std::string& key, const std::string& value) {
    std::string field;
    // Form encoding writes a real plus as %2B, so a plus found here stands for a blank: "a b"
    // becomes "a%20b".
    for (const char character : encodeForm({{key, value}})) {
        field += character == '+' ? std::string("%20") : std::string(1, character);
    }
    return field;
}

/// How a developer who has forced a rail gets the race out of the device.
void mailRace(const PlayerSlot& slot) {
    const std::string subject = slot.name + ", track: " + std::to_string(Vars::trackId) +
                                ", rail: " + std::to_string(Vars::assignedRails.front());
    const std::string body = std::to_string(raceTimeOf(slot)) + " • " + compactReplayOf(slot);
    getURL("mailto:" + GameOptions::current().developerMail + "?" + mailField("subject", subject) + "&" +
           mailField("body", body));
}

} // namespace

void PlayerData::registerNameChecks() {
    for (int playerId = 1; playerId <= LAST_CHECKED_SLOT; ++playerId) {
        GameServer::registerService(nameCheckId(playerId), GameServer::NAME_CHECK);
    }
}

PlayerData::PlayerData(const Placement& placement)
    : SpriteExtended(placement), _playerNameText(child<TextField>("playerNameText")),
      _enterYourName(child<TextField>("enterYourName")), _carIdText(child<TextField>("carIdText")),
      _carSelector(child<CarSelector>("carSelector")),
      _playerTextContainerUI(findChild<Sprite>("playerTextContainer")) {
    if (_playerTextContainerUI != nullptr) {
        _playerTextContainerUI->child<TextField>("playerText")
            .setText(Localizator::text("singlePlayer_player"));
    }
    child<TextField>("carText").setText(Localizator::text("car"));
    _enterYourName.setText(Localizator::text("insertNameToEnterHighscore"));

    _playerNameText.addEventListener(Event::CHANGE, {this, &PlayerData::playerNameText_changeHandler});
    _playerNameText.addEventListener(Event::FOCUS_IN, {this, &PlayerData::playerNameText_focusInHandler});
    // Listening on the stage in the capture phase brings in car changes from the other panels'
    // selectors too, which is why the handler compares the target.
    TopLevel::stage().addEventListener(ProjectEvent::CAR_CHANGED,
                                       {this, &PlayerData::stage_carChangedHandler}, {.useCapture = true});
}

void PlayerData::setPlayerId(int playerId) {
    if (_playerTextContainerUI != nullptr) {
        _playerTextContainerUI->child<TextField>("playerIdText").setText(std::to_string(playerId));
    }
    _playerId = playerId;
    // The selector needs the id as well, so both are set together to keep them on the same slot.
    _carSelector.playerId = playerId;
}

// Reads the slot and the selector's car, so the player id must be set first. The name field is
// refilled from the slot before the hint is judged, because the hint depends on the text in that
// field.
void PlayerData::setEnableMode(bool enableMode) {
    _enableMode = enableMode;
    setVisible(enableMode);
    _carSelector.setEnableMode(enableMode);
    _carIdText.setText(std::to_string(_carSelector.carId()));

    setPlayerName(shownName(Vars::player(_playerId)));
    judgeHint();
}

void PlayerData::setMode(PlayerView mode) {
    // Stored before the view is built, because judgeHint() decides by the new mode.
    // PlayerView::None is stored without touching the parts.
    _mode = mode;
    if (mode == PlayerView::Options) {
        showOptions();
    } else if (mode == PlayerView::Result) {
        showResult();
    }
}

std::string PlayerData::playerName() const {
    return _playerNameText.text();
}

void PlayerData::setPlayerName(std::string_view playerName) {
    _playerNameText.setText(playerName);
}

void PlayerData::showPartsOf(PlayerView view) {
    const auto showAll = [this](const auto& names, bool visible) {
        for (const std::string_view partName : names) {
            if (DisplayObject* part = findChild(partName)) {
                part->setVisible(visible);
            }
        }
    };
    showAll(OPTIONS_PARTS, view == PlayerView::Options);
    showAll(RESULT_PARTS, view == PlayerView::Result);
    // Hidden in both views, though its text is still kept up to date.
    _carIdText.setVisible(false);
}

void PlayerData::showOptions() {
    // Applies the stored flag again, because a result may have changed the visibility without
    // changing the flag.
    setEnableMode(_enableMode);
    showPartsOf(PlayerView::Options);
    _carSelector.showArrows();
}

void PlayerData::showResult() {
    PlayerSlot& slot = Vars::player(_playerId);
    const bool challenge = Vars::gameMode == GameMode::Challenge;
    const bool amongFirstTwo = _playerId <= 2;
    // A ghost gets a result only in a challenge and only in slots 1 and 2. Otherwise the block
    // stays as it was and its game record is not closed here.
    if (slot.isGhost && !(challenge && amongFirstTwo)) {
        return;
    }
    // Slots 3 and 4 appear only outside a challenge and on a track with more than two rails; with
    // two rails they are hidden.
    setVisible(amongFirstTwo || (!challenge && Vars::trackNumberOfRails > 2));
    showPartsOf(PlayerView::Result);
    judgeHint();

    const int place = Vars::getPlayerRank(_playerId);
    _carSelector.hideArrowsAndShowCar(slot.car);
    child<TextField>("resultNameText").setText(shownName(slot));
    child<TextField>("resultPositionText").setHtmlText(positionText(place));
    child<TextField>("resultTimeText").setText(Vars::getRaceTimeString(_playerId));
    // Has to follow showPartsOf(), which shows the laurel for any place.
    child("laurel").setVisible(place == 1);

    // Resets the slot's timer id, so showing the result a second time no longer carries the id of
    // this game.
    closeGameRecord(slot);
    if (Vars::forcePlayerRail != 0 && _playerId == 1) {
        mailRace(slot);
        // Cleared after the mail, so that showing the result again does not open another one.
        Vars::forcePlayerRail = 0;
    }
}

void PlayerData::stage_carChangedHandler(const ProjectEvent& event) {
    // Changes made in another player's selector arrive here too and must not alter this number.
    if (event.target() == &_carSelector) {
        _carIdText.setText(std::to_string(event.data<ProjectEvent::Car>().carId));
    }
}

// In the options view a default name in slot 1 or 2 brings up the request to enter one and returns
// false. Another name clears the hint and returns true, as does any name in slots 3 and 4. The
// result view clears the hint and returns false.
bool PlayerData::judgeHint() {
    if (_mode == PlayerView::None) {
        return false;
    }
    const bool editing = _mode == PlayerView::Options;
    const bool anonymous = editing && _playerId <= LAST_CHECKED_SLOT && isDefaultName(playerName());
    _enterYourName.setText(anonymous ? Localizator::text("insertNameToEnterHighscore") : "");
    if (!editing || anonymous) {
        return false;
    }
    Vars::log("judgeHint");
    return true;
}

void PlayerData::checkName() {
    // Closing the keyboard twice on the same name asks the server once. The name is remembered
    // before the reply, so a failed request is not repeated until the name changes.
    if (playerName() == _lastNameChecked) {
        return;
    }
    _lastNameChecked = playerName();
    _enterYourName.setText(Localizator::text("insertNameToEnterHighscore_cheking"));
    GameServer::call(nameCheckId(_playerId), {{"nick", _lastNameChecked}},
                     {this, &PlayerData::checkName_eventHandler});
}

void PlayerData::playerNameText_changeHandler() {
    // Stores each edit at once, so the slot has the current name even if the keyboard is never
    // closed.
    Vars::player(_playerId).name = playerName();
}

void PlayerData::playerNameText_focusInHandler() {
    Vars::log("playerNameText_focusInHandler");
    _enterYourName.setText("");
    // Waiting for the keyboard to close sends one finished name to the server instead of a request
    // for each letter.
    TopLevel::stage().addEventListener(Event::SOFT_KEYBOARD_DEACTIVATE,
                                       {this, &PlayerData::stage_softKeyboardDeactivateHandler});
}

void PlayerData::stage_softKeyboardDeactivateHandler() {
    // The hint is judged first because it has to be written for slots without a check as well;
    // just the first two have a registered service.
    if (judgeHint() && _playerId <= LAST_CHECKED_SLOT) {
        checkName();
    }
}

void PlayerData::checkName_eventHandler(const LoadingEvent& event) {
    const std::optional<Json> reply = GameServer::readReply(event);
    if (!reply) {
        // Without a readable reply the text set by checkName() stays in place.
        return;
    }
    // This service answers "ok" when it has found the name.
    if (GameServer::isOk(*reply)) {
        _enterYourName.setText(Localizator::text("insertNameToEnterHighscore_nameExists"));
    } else {
        Vars::log("checkName_eventHandler");
        _enterYourName.setText("");
    }
}

} // namespace rampiro
