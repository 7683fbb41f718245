/*
 * Fills the card that tells one player of the race overlay who is playing, in which car, and what
 * to do next. The player id is kept in the car selector and not here, so it has to be set before
 * setData looks up the slot. setMode changes the prompt independently of that and needs no player.
 */
#include "com/project/assets/ReadyToStartPlayerData.hpp"

#include "com/project/PlayerNames.hpp"
#include "com/project/Vars.hpp"
#include "com/project/assets/CarSelector.hpp"
#include "platform/core/Strings.hpp"
#include "platform/text/TextField.hpp"

namespace rampiro {

namespace {

std::string_view instructionsKey(int numberOfPlayers) {
    if (numberOfPlayers == 1) {
        return Vars::isPhoneLayout() ? "raceInstructions_singlePlayerDetailedInstructions_phone"
                                     : "raceInstructions_singlePlayerDetailedInstructions";
    }
    // The phone's own wording, "anywhere on the screen", holds only for somebody who has it to themselves.
    return "raceInstructions_detailedInstructions";
}

} // namespace

ReadyToStartPlayerData::ReadyToStartPlayerData(const Placement& placement)
    : SpriteExtended(placement), _carSelector(child<CarSelector>("carSelector")) {
    child<TextField>("carText").setText(Localizator::text("raceInstructions_yourCar") + ":");
}

int ReadyToStartPlayerData::playerId() const {
    return _carSelector.playerId;
}

void ReadyToStartPlayerData::setPlayerId(int playerId) {
    _carSelector.playerId = playerId;
}

void ReadyToStartPlayerData::setData(int numberOfPlayers) {
    // An id without a slot leaves the former name, instructions and car on the card.
    const PlayerSlot* slot = Vars::findPlayer(playerId());
    if (slot == nullptr) {
        return;
    }
    child<TextField>("playerNameText").setText(shownName(*slot));
    child<TextField>("detailedInstructionsText").setText(Localizator::text(instructionsKey(numberOfPlayers)));
    _carSelector.hideArrowsAndShowCar(slot->car);
}

void ReadyToStartPlayerData::setMode(OverlayMode mode) {
    const bool starting = mode == OverlayMode::ReadyToStart;
    // The other modes leave the instructions as visible or hidden as they were.
    if (starting) {
        child("detailedInstructionsText").setVisible(true);
    }
    // ReadyToStart alone asks to run; every other mode, Result included, asks to continue.
    const auto prompt = starting ? "raceInstructions_pressToRun" : "raceInstructions_pressToContinue";
    child<TextField>("promptText").setText(toUpperCase(Localizator::text(prompt)));
}

} // namespace rampiro
