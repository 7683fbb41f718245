/*
 * Keeps one flag for whether the input is on the button and turns a release into FIRED. Press,
 * roll-over and roll-out all go through setInputStayedOnMe, which stores the flag, shows or hides
 * `over` and then calls the subclass's hook.
 */
#include "com/project/buttons/MultiIOButton.hpp"

#include "com/project/Main.hpp"
#include "platform/core/Trace.hpp"

namespace rampiro {

MultiIOButton::MultiIOButton(const Placement& placement, const ButtonSettings& settings,
                             const Value& properties)
    : SpriteOverWait(placement, settings, properties) {
    // Not through setInputStayedOnMe: the flag is already false, and a virtual hook called from
    // this constructor would not reach the subclass.
    showOver(false);
    addEventListener(ButtonEvent::MOUSE_DOWN, {this, &MultiIOButton::mouseDownHandler});
    addEventListener(ButtonEvent::MOUSE_MOVE, {this, &MultiIOButton::mouseMoveHandler});
}

void MultiIOButton::setInputStayedOnMe(bool stayed) {
    _inputStayedOnMe = stayed;
    showOver(stayed);
    // Comes last, so that an override reads the new flag.
    inputStayedOnMeChanged();
}

std::string MultiIOButton::toString() const {
    return "[Class " + unqualifiedName(typeid(*this)) + "] " + name();
}

void MultiIOButton::mouseUpHandler(const ButtonEvent& /*event*/) {
    if (!customFiredManagement) {
        dispatchEvent(ButtonEvent(ButtonEvent::FIRED));
        Main::root().playPressSound(name());
    }
}

void MultiIOButton::startRolloverAnimation() {
    setInputStayedOnMe(true);
    // There is no animation to wait for, so completion is reported at once.
    rollOverAnimationComplete();
}

void MultiIOButton::startRolloutAnimation() {
    setInputStayedOnMe(false);
    rollOutAnimationComplete();
}

void MultiIOButton::showOver(bool visible) {
    if (DisplayObject* over = findChild("over")) {
        over->setVisible(visible);
    }
}

} // namespace rampiro
