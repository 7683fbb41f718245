/*
 * Runs a race on one device around an overlay that serves both as the starting line and as the
 * pause. Showing or retrying puts up the overlay through prepareRace; the players' confirmations
 * arrive as stage events, and the last one needed hides it and lets SlotCarsRaceManager go on.
 * When all have finished, a delayed call moves ahead to the next section. Hiding and retrying both
 * cancel that call.
 */
#include "com/project/sections/PlayGame.hpp"

#include "com/project/Main.hpp"
#include "com/project/assets/Pixels.hpp"
#include "com/project/assets/ReadyToStart.hpp"
#include "com/project/assets/ReadyToStartPlayerPanel.hpp"
#include "com/project/sections/TrackFurniture.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"

#include <algorithm>

namespace rampiro {

namespace {

constexpr double SECONDS_BEFORE_RESULT = 2;
constexpr int BEFORE_THE_ROOT = 1000000;

// Inactive slots hold nobody up. The flags are only read here, so a confirmation must be recorded
// in the slot before confirm is called.
bool everybodyConfirmed() {
    return std::all_of(Vars::players.begin(), Vars::players.end(),
                       [](const PlayerSlot& slot) { return !slot.active || slot.readyToStartConfirmed; });
}

} // namespace

PlayGame::PlayGame(const Placement& placement)
    : Section(placement, address::PLAY_GAME), _trackContainer(child<Sprite>("trackContainer")),
      _readyToStart(child<ReadyToStart>("readyToStart")), _pauseButton(child<Sprite>("pauseButton")),
      _pauseButtonOver(_pauseButton.child("over")), _trafficLights(child("trafficLights")) {
    bindPauseButton();
    _readyToStart.setPlayGame(*this);

    Stage& stage = TopLevel::stage();
    stage.addEventListener(ProjectEvent::PLAYER_CONFIRMED,
                           {this, &PlayGame::playerPanel_playerConfirmedHandler}, {.useCapture = true});
    stage.addEventListener(ProjectEvent::PLAYER_NOT_CONFIRMED,
                           {this, &PlayGame::playerPanel_playerNotConfirmedHandler}, {.useCapture = true});
    // The manager is shared and outlives single races, so one registration serves them all.
    SlotCarsRaceManager::instance().addEventListener(SlotCarsEvent::RACE_COMPLETED_FROM_ALL_PLAYERS,
                                                     {this, &PlayGame::raceCompletedFromAllPlayersHandler},
                                                     {.priority = BEFORE_THE_ROOT});
}

void PlayGame::bindPauseButton() {
    _pauseButtonOver.setVisible(false);
    _pauseButton.setButtonMode(true);

    // On a device the pointer is usually the finger on the throttle, so the button follows all fingers.
    _pauseButton.addEventListener(Vars::isDevice() ? TouchEvent::TOUCH_END : MouseEvent::CLICK,
                                  {this, &PlayGame::pauseButton_firedHandler});
    _pauseButton.addEventListener(TouchEvent::TOUCH_BEGIN,
                                  {this, [this] { _pauseButtonOver.setVisible(true); }});
    // Listens on the stage rather than the button, so the highlight also goes when the finger has
    // slid off before lifting.
    TopLevel::stage().addEventListener(TouchEvent::TOUCH_END,
                                       {this, [this] { _pauseButtonOver.setVisible(false); }});
}

void PlayGame::show(std::string_view address) {
    Section::show(address);
    prepareRace(false);
}

void PlayGame::hide() {
    Section::hide();
    setVisible(false);
    // Without this, the move to the result could still fire after the player has left.
    _completeTween.kill();

    // A notice takes the screen from a race that is waiting to start, and the player may never come back.
    if (_readyToStart.showed()) {
        SlotCarsRaceManager::instance().closeRace();
    }
    // The phone's shared buttons must find nothing to retry once the race is off the screen.
    _readyToStart.hide();
}

void PlayGame::retryRace() {
    // A retry can come within the two seconds after the finish, when the move ahead is still
    // waiting.
    _completeTween.kill();
    SlotCarsRaceManager::instance().closeRace();
    prepareRace(true);
    // A lone player has just asked for the race and need not confirm again. The flag is set before
    // confirm, which goes by the flags.
    if (Vars::numberOfPlayers() == 1) {
        Vars::player(1).readyToStartConfirmed = true;
        confirm(1);
    }
}

void PlayGame::prepareRace(bool retrying) {
    _readyToStart.setPlayers();
    _readyToStart.setMode(OverlayMode::ReadyToStart);
    _readyToStart.show();
    Main::root().readyForTheRace(retrying);
    placeFurniture();
}

void PlayGame::placeFurniture() {
    const auto furniture = TrackFurniture::of(Vars::trackId, Vars::isPhoneLayout());
    _pauseButton.setPosition(furniture.pauseButton);
    _trafficLights.setPosition(furniture.trafficLights);

    // The origin is worked out once, on first use, and kept; the visible size is read afresh for
    // each race.
    if (!_rectangleVisiblePosition) {
        _rectangleVisiblePosition = visibleOriginIn(*this);
    }
    const Size visible = visibleSize();
    _corners.show(
        {_rectangleVisiblePosition->x, _rectangleVisiblePosition->y, visible.width, visible.height});
}

void PlayGame::pauseButton_firedHandler() {
    // The overlay is up both before the start and during a pause, and in neither case is there a
    // running race to pause.
    if (_readyToStart.visible()) {
        return;
    }
    _pauseButtonOver.setVisible(false);
    SlotCarsRaceManager::instance().pauseRace();
    _readyToStart.setMode(OverlayMode::Pause);
    _readyToStart.show();
}

void PlayGame::playerPanel_playerConfirmedHandler(const ProjectEvent& event) {
    confirm(event.data<ProjectEvent::Player>().playerId);
}

void PlayGame::playerPanel_playerNotConfirmedHandler(const ProjectEvent& event) {
    const int playerId = event.data<ProjectEvent::Player>().playerId;
    // A ghost has no one to confirm for it, so its panel is not brought back.
    if (!Vars::player(playerId).isGhost) {
        showPanel(playerId, true);
    }
}

void PlayGame::highlightAreas(int playerId) {
    _readyToStart.setPlayerIdBackgroundAlpha(playerId, ReadyToStart::TOUCHED_LEVEL);
}

// With two players, the first confirmation only clears that player's own panel and background; the
// second also hides the overlay and releases the race through endPause.
void PlayGame::confirm(int playerId) {
    if (everybodyConfirmed()) {
        _readyToStart.hideButtons();
        _readyToStart.hide();
        SlotCarsRaceManager::instance().endPause();
        Main::root().playShortRumble();
    }
    showPanel(playerId, false);
}

void PlayGame::showPanel(int playerId, bool visible) {
    // A player may have no panel, but the background level is set all the same.
    if (ReadyToStartPlayerPanel* panel = _readyToStart.panelOf(playerId)) {
        panel->setVisible(visible);
    }
    _readyToStart.setPlayerIdBackgroundAlpha(playerId, visible ? ReadyToStart::WAITING_LEVEL
                                                               : ReadyToStart::CLEAR_LEVEL);
}

void PlayGame::raceCompletedFromAllPlayersHandler() {
    // A repeated event neither restarts the wait nor causes a second move ahead.
    if (!_completeTween.pending()) {
        _completeTween = tweens::delayedCall(*this, SECONDS_BEFORE_RESULT,
                                             [this] { dispatchEvent(ProjectEvent::ahead()); });
    }
}

} // namespace rampiro
