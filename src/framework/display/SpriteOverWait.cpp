/*
 * Keeps a button's roll-out animation from cutting its roll-over short. Pointer events reach the
 * roll-over and roll-out handlers, which share two flags: one says that the roll-over animation
 * has ended, the other that a roll-out came too early and waits. The subclass's call of
 * rollOverAnimationComplete() releases a waiting roll-out.
 */
#include "framework/display/SpriteOverWait.hpp"

#include <utility>

namespace rampiro {

SpriteOverWait::SpriteOverWait(const Placement& placement, const ButtonSettings& settings,
                               const Value& properties)
    : SpriteExtended(placement, properties), _dispatcher(*this, settings) {
    addEventListener(ButtonEvent::MOUSE_UP, {this, &SpriteOverWait::mouseUpHandler});
    addEventListener(ButtonEvent::ROLL_OVER, {this, &SpriteOverWait::rollOverHandler});
    addEventListener(ButtonEvent::ROLL_OUT, {this, &SpriteOverWait::rollOutHandler});
    addEventListener(ButtonEvent::MOUSE_UP_OUTSIDE, {this, &SpriteOverWait::rollOutHandler});
}

void SpriteOverWait::clear() {
    announceWillClear();
    removeEventListener(ButtonEvent::MOUSE_UP, {this, &SpriteOverWait::mouseUpHandler});
    removeEventListener(ButtonEvent::ROLL_OVER, {this, &SpriteOverWait::rollOverHandler});
    removeEventListener(ButtonEvent::ROLL_OUT, {this, &SpriteOverWait::rollOutHandler});
    removeEventListener(ButtonEvent::MOUSE_UP_OUTSIDE, {this, &SpriteOverWait::rollOutHandler});
    SpriteExtended::clear();
}

std::string SpriteOverWait::toString() const {
    return "[Class SpriteOverWait] " + name();
}

void SpriteOverWait::rollOverHandler() {
    if (!blocked) {
        // The pointer is back, so a roll-out still waiting is dropped.
        _goToNormal = false;
        dispatchRollover();
    }
}

void SpriteOverWait::rollOutHandler() {
    if (blocked) {
        return;
    }
    // Reading the flag also spends it: one finished roll-over allows one roll-out. A second
    // report, such as ROLL_OUT after MOUSE_UP_OUTSIDE, only leaves a waiting one, which the next
    // roll-over drops.
    if (std::exchange(_overAnimationFinished, false)) {
        dispatchRollout();
    } else {
        _goToNormal = true;
    }
}

void SpriteOverWait::dispatchRollover() {
    startRolloverAnimation();
    dispatchEvent(Event(ButtonEvent::ROLL_OVERWAIT));
}

void SpriteOverWait::dispatchRollout() {
    startRolloutAnimation();
    dispatchEvent(Event(ButtonEvent::ROLL_OUTWAIT));
}

void SpriteOverWait::rollOverAnimationComplete() {
    _overAnimationFinished = true;
    // The finished flag is set first, or this call would only wait again.
    if (std::exchange(_goToNormal, false)) {
        rollOutHandler();
    }
}

} // namespace rampiro
