/*
 * Joins a slot's data block with the button that lets its player in or out. Enabling and mode
 * changes enter here, set the button and the vacancy sign, and are then passed on to the data
 * block. A press on the button is announced as an event before the panel changes itself. Layouts
 * may leave out the button and the vacancy sign, but not the data block.
 */
#include "com/project/assets/PlayerPanel.hpp"

#include "com/project/assets/PlayerData.hpp"
#include "com/project/buttons/EnablePlayerButton.hpp"
#include "com/project/events/ProjectEvent.hpp"

namespace rampiro {

PlayerPanel::PlayerPanel(const Placement& placement)
    : SpriteExtended(placement), _playerData(child<PlayerData>("playerData")),
      _enablePlayerButtonUI(findChild<EnablePlayerButton>("enablePlayerButton")) {
    if (_enablePlayerButtonUI != nullptr) {
        _enablePlayerButtonUI->addEventListener(ButtonEvent::FIRED,
                                                {this, &PlayerPanel::enablePlayerButton_firedHandler});
    }
}

void PlayerPanel::setPlayerId(int playerId) {
    _playerId = playerId;
    _playerData.setPlayerId(playerId);
}

// Button and vacancy sign are the reverse of the data block: with false, the button offers to
// enable, the sign appears and the block hides.
void PlayerPanel::setEnable(bool enable) {
    _enable = enable;
    if (_enablePlayerButtonUI != nullptr) {
        _enablePlayerButtonUI->setEnableMode(!enable);
    }
    showVacancy(!enable);
    _playerData.setEnableMode(enable);
}

void PlayerPanel::setMode(PlayerView mode) {
    _mode = mode;
    if (mode == PlayerView::Options) {
        // Repeats the stored state, because the result view has hidden the vacancy sign regardless
        // of it.
        setEnable(_enable);
    } else if (mode == PlayerView::Result) {
        showEnableButton(false);
        showVacancy(false);
    }
    // Comes last, so the data block's own rules for the new view settle whether it is visible.
    _playerData.setMode(mode);
}

void PlayerPanel::showEnableButton(bool visible) {
    if (_enablePlayerButtonUI != nullptr) {
        _enablePlayerButtonUI->setVisible(visible);
    }
}

void PlayerPanel::showVacancy(bool visible) {
    if (DisplayObject* vacancy = findChild("vacancy")) {
        vacancy->setVisible(visible);
    }
}

void PlayerPanel::enablePlayerButton_firedHandler() {
    // The root changes the slot first, so the car selector that wakes up knows whose cars are taken.
    const auto type = _enable ? ProjectEvent::PLAYER_DISABLED : ProjectEvent::PLAYER_ENABLED;
    dispatchEvent(ProjectEvent(ProjectEvent::Player{_playerId}, type));
    // Must follow the event, whose type was chosen from the old state.
    setEnable(!_enable);
}

} // namespace rampiro
