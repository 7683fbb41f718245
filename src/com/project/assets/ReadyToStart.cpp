/*
 * Lays out the overlay over the track, collects the players' confirmations and passes them to
 * PlayGame. The constructor gathers the panels and connects the buttons; setPlayGame() has to
 * follow before anyone can confirm or retry. setPlayers() then hands panels to the active slots
 * and places them, setMode() prepares confirmations and buttons for the occasion, and show() opens
 * the overlay. The confirmed flags live in the slots of Vars, while the shading of the zones is
 * kept in the visibility of the background's pieces.
 */
#include "com/project/assets/ReadyToStart.hpp"

#include "com/project/Main.hpp"
#include "com/project/assets/OverlayPlacing.hpp"
#include "com/project/assets/Pixels.hpp"
#include "com/project/assets/ReadyToStartPlayerPanel.hpp"
#include "com/project/buttons/AheadButton.hpp"
#include "com/project/buttons/BackButton.hpp"
#include "com/project/sections/PlayGame.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "framework/localization/Localizator.hpp"

namespace rampiro {

namespace {

constexpr Point BUTTONS_NUDGE{3, 3};

std::string marker(int quarter) {
    return "playerSelector" + std::to_string(quarter);
}

/// The markers and bars that together shade a player's zone.
std::vector<std::string> piecesOf(int playerId, int numberOfPlayers) {
    // A lone player's zone is the whole screen, so its shade takes the four markers and the four
    // bars.
    if (playerId == 1 && numberOfPlayers == 1) {
        return {marker(1), marker(2), marker(3), marker(4), "bar1", "bar2", "bar3", "bar4"};
    }
    // In a race of two, each player owns a full column: player 1 gets playerSelector1, bar1 and
    // playerSelector3.
    if (playerId <= 2 && numberOfPlayers == 2) {
        return {marker(playerId), "bar" + std::to_string(playerId), marker(playerId + 2)};
    }
    // With three players, player 4 uses the third marker, matching the quarter that OverlayPlacing
    // chooses.
    return {marker(playerId == 4 && numberOfPlayers != 4 ? 3 : playerId)};
}

PlayerSlot& slotOf(const ProjectEvent& event) {
    return Vars::player(event.data<ProjectEvent::Player>().playerId);
}

void playerNotConfirmedHandler(const ProjectEvent& event) {
    slotOf(event).readyToStartConfirmed = false;
}

} // namespace

ReadyToStart::ReadyToStart(const Placement& placement)
    : SpriteExtended(placement), _background(child<Sprite>("background")),
      _buttons(findChild<Sprite>("buttons")) {
    bindPanels();
    bindButtons();
}

void ReadyToStart::bindPanels() {
    for (const PlayerSlot& slot : Vars::players) {
        // Panels are collected in slot order and may be fewer than the slots; setPlayers() relies
        // on that order.
        if (auto* panel = findChild<ReadyToStartPlayerPanel>("player" + std::to_string(slot.id) + "Panel")) {
            ConfirmPlayerButton& button = panel->confirmPlayerButton();
            button.addEventListener(ProjectEvent::PLAYER_CONFIRMED,
                                    {this, &ReadyToStart::playerConfirmedHandler});
            button.addEventListener(ProjectEvent::PLAYER_NOT_CONFIRMED, &playerNotConfirmedHandler);
            _playerPanelUIs.push_back(panel);
        }
    }
}

void ReadyToStart::bindButtons() {
    // Uses _buttons without a check, so it may be called only where the pointer is known to be
    // set.
    const auto bind = [this](std::string_view button, std::string_view captionKey, const Listener& action) {
        auto& part = _buttons->child<Sprite>(button);
        part.child<TextField>("text").setText(Localizator::text(captionKey));
        part.addEventListener(ButtonEvent::FIRED, action);
    };
    if (_buttons != nullptr) {
        bind("endRaceButton", "exit", {this, &ReadyToStart::endRaceButton_firedHandler});
        bind("retryButton", "retry", {this, &ReadyToStart::retryButton_firedHandler});
    }
}

void ReadyToStart::setPlayGame(PlayGame& playGame) {
    _playGame = &playGame;
    for (ReadyToStartPlayerPanel* panel : _playerPanelUIs) {
        panel->confirmPlayerButton().playGame = &playGame;
    }
}

void ReadyToStart::setPlayers() {
    const int numberOfPlayers = Vars::numberOfPlayers();
    // The background has to be in place before the panels, whose positions are added to its own.
    centre(_background);
    showPiece("bar1", numberOfPlayers < 3);
    showPiece("bar2", numberOfPlayers < 3);
    showPiece("bar3", numberOfPlayers == 1);
    showPiece("bar4", numberOfPlayers == 1);
    // Three players leave the fourth quarter without an owner, so its marker must not shade the
    // track.
    showPiece(marker(4), numberOfPlayers != 3);
    showPiece("columnDivider", numberOfPlayers > 1);
    showPiece("rowDivider", numberOfPlayers > 2);
    if (_buttons != nullptr) {
        centre(*_buttons, BUTTONS_NUDGE);
    }

    for (ReadyToStartPlayerPanel* panel : _playerPanelUIs) {
        // Ids from an earlier race are cleared first, or panelOf() could return a panel that is no
        // longer in use.
        panel->setPlayerId(0);
        panel->setVisible(false);
    }
    auto nextPanel = _playerPanelUIs.begin();
    for (const PlayerSlot& slot : Vars::players) {
        if (slot.active && nextPanel != _playerPanelUIs.end()) {
            // Panels go to the active slots in turn, not by equal number: with slots 1 and 3
            // active, the second panel gets id 3. Active slots beyond the last panel get none.
            ReadyToStartPlayerPanel& panel = **nextPanel++;
            panel.setPlayerId(slot.id);
            panel.setVisible(true);
            panel.setData(numberOfPlayers);
            setPlayerPanelUICoordinates(panel, numberOfPlayers);
        }
    }
}

void ReadyToStart::setPlayerPanelUICoordinates(ReadyToStartPlayerPanel& panel, int numberOfPlayers) {
    if (panel.playerId() == 0) {
        return;
    }
    const auto placing =
        OverlayPlacing::of(panel.playerId(), numberOfPlayers, visibleSize(), Vars::isPhoneLayout());
    // The marker of the quarter supplies the origin. Without it, the panel keeps its former
    // position, zone and card.
    if (const DisplayObject* origin = _background.findChild(marker(placing.quarter))) {
        // A fresh layout starts with the zone shaded, even if the player had cleared it in an
        // earlier race.
        setPlayerIdBackgroundAlpha(panel.playerId(), WAITING_LEVEL);
        panel.setPosition(_background.position() + origin->position());
        panel.setZone(placing.zone);
        panel.playerData().setPosition(placing.card);
        panel.playerData().setScale(placing.cardScale);
    }
}

ReadyToStartPlayerPanel* ReadyToStart::panelOf(int playerId) const {
    for (ReadyToStartPlayerPanel* panel : _playerPanelUIs) {
        // Unused panels have id 0, so ask with the id of a real slot.
        if (panel->playerId() == playerId) {
            return panel;
        }
    }
    return nullptr;
}

void ReadyToStart::setMode(OverlayMode mode) {
    _mode = mode;
    // A new start or a pause needs fresh confirmations, so the flags of all slots are cleared,
    // inactive ones included. The result mode leaves them as they are.
    if (mode != OverlayMode::Result) {
        for (PlayerSlot& slot : Vars::players) {
            slot.readyToStartConfirmed = false;
        }
    }
    offerRetry(mode != OverlayMode::ReadyToStart);
    for (ReadyToStartPlayerPanel* panel : _playerPanelUIs) {
        panel->setMode(mode);
    }
}

void ReadyToStart::show() {
    for (ReadyToStartPlayerPanel* panel : _playerPanelUIs) {
        panel->setUserNeedToTouch();
    }
    setVisible(true);
    _showed = true;
    // The phone uses the root's shared buttons, which have to be given this overlay's address when
    // it opens.
    if (Vars::isPhoneLayout()) {
        Main::root().aheadButton().setParentSection(address::READY_TO_START);
        Main::root().backButton().setParentSection(address::READY_TO_START);
    }
}

void ReadyToStart::hide() {
    _showed = false;
    setVisible(false);
}

void ReadyToStart::hideButtons() {
    Main::root().aheadButton().setVisible(false);
    Main::root().backButton().setVisible(false);
}

// The pieces depend on the current number of players, so a change in that number calls for
// setPlayers() again. Levels 0.7 and 1 both show the pieces; 0 hides them.
void ReadyToStart::setPlayerIdBackgroundAlpha(int playerId, double level) {
    for (const std::string& piece : piecesOf(playerId, Vars::numberOfPlayers())) {
        showPiece(piece, level != 0);
    }
}

void ReadyToStart::endRaceButton_firedHandler() {
    // The shared buttons can outlive the overlay on screen, so the flag decides whether a press
    // counts.
    if (_showed) {
        // The race is closed before the event asks for the track options.
        SlotCarsRaceManager::instance().closeRace();
        dispatchEvent(ProjectEvent::ahead(address::TRACK_OPTIONS));
    }
}

void ReadyToStart::retryButton_firedHandler() {
    if (_showed) {
        _playGame->retryRace();
    }
}

void ReadyToStart::centre(DisplayObject& part, Point nudge) {
    const Size visible = visibleSize();
    // A part larger than the screen gets a negative margin and overhangs evenly: 1280 wide on a
    // visible 1024 gives -128.
    const Point margin{(visible.width - part.width()) / 2, (visible.height - part.height()) / 2};
    // The visible corner is converted to this object's coordinates first, so the part must be a
    // direct child for the result to fit.
    part.setPosition(nearestPixel(visibleOriginIn(*this) + margin + nudge));
}

void ReadyToStart::showPiece(const std::string& piece, bool visible) {
    if (DisplayObject* part = _background.findChild(piece)) {
        part->setVisible(visible);
    }
}

void ReadyToStart::offerRetry(bool offered) {
    // On the phone the ahead button takes the place of retry and appears under the same condition,
    // while the back button is shown in every mode.
    if (Vars::isPhoneLayout()) {
        Main::root().aheadButton().setVisible(offered);
        Main::root().backButton().setVisible(true);
    } else if (_buttons != nullptr) {
        _buttons->child("retryButton").setVisible(offered);
    }
}

void ReadyToStart::playerConfirmedHandler(const ProjectEvent& event) {
    // Set before PlayGame is told, so that it already finds this player confirmed when it looks at
    // the slots.
    slotOf(event).readyToStartConfirmed = true;
    _playGame->playerPanel_playerConfirmedHandler(event);
}

} // namespace rampiro
