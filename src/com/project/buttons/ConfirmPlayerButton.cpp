/*
 * Turns a finger's press and lift on a player's zone into a flip of the need for confirmation,
 * announced as an event that carries the player's id. On a device the touch events drive it, and
 * in off-device testing the base's FIRED does.
 */
#include "com/project/buttons/ConfirmPlayerButton.hpp"

#include "com/project/Vars.hpp"
#include "com/project/sections/PlayGame.hpp"
#include "platform/events/InputEvents.hpp"

#include <utility>

namespace rampiro {

ConfirmPlayerButton::ConfirmPlayerButton(const Placement& placement) : MultiIOButton(placement) {
    setMouseChildren(false);
    // Only one of the two ways is wired: with both, a single tap could toggle twice and end where
    // it began.
    if (Vars::isTestingOffDevice()) {
        addEventListener(ButtonEvent::FIRED, {this, &ConfirmPlayerButton::toggle});
    } else {
        addEventListener(TouchEvent::TOUCH_BEGIN, {this, &ConfirmPlayerButton::touchBeginHandler});
        addEventListener(TouchEvent::TOUCH_END, {this, &ConfirmPlayerButton::touchEndHandler});
    }
}

void ConfirmPlayerButton::setNeedConfirmation(bool needConfirmation) {
    _needConfirmation = needConfirmation;
    // While playerId is 0 the flag changes silently, so set the player before a value that
    // listeners must hear.
    if (playerId != 0) {
        const auto type =
            needConfirmation ? ProjectEvent::PLAYER_NOT_CONFIRMED : ProjectEvent::PLAYER_CONFIRMED;
        dispatchEvent(ProjectEvent(ProjectEvent::Player{playerId}, type));
    }
}

void ConfirmPlayerButton::touchBeginHandler() {
    _touchBegan = true;
    if (playGame != nullptr) {
        playGame->highlightAreas(playerId);
    }
}

void ConfirmPlayerButton::touchEndHandler() {
    // A finger that was on the throttle when the pause came up confirms nothing by lifting.
    if (std::exchange(_touchBegan, false)) {
        toggle();
    }
}

} // namespace rampiro
