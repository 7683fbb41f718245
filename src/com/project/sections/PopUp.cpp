/*
 * Gives small screens a common way to close: a release on their own button plays the press sound
 * and sends the back event, and a screen without that button points the shared back button at
 * itself.
 */
#include "com/project/sections/PopUp.hpp"

#include "com/project/Main.hpp"
#include "com/project/buttons/BackButton.hpp"
#include "com/project/events/ProjectEvent.hpp"

namespace rampiro {

PopUp::PopUp(const Placement& placement, std::string_view address)
    : Section(placement, address), _closeButtonUI(findChild("closeButton")) {
    if (_closeButtonUI != nullptr) {
        _closeButtonUI->addEventListener(MouseEvent::MOUSE_UP, {this, &PopUp::closeButton_mouseUpHandler});
    }
}

void PopUp::show(std::string_view address) {
    Section::show(address);
    if (_closeButtonUI == nullptr) {
        // The main address is passed on, whichever one the screen was shown for.
        Main::root().backButton().setParentSection(internalAddress());
    }
}

void PopUp::hide() {
    Section::hide();
    setVisible(false);
}

void PopUp::closeButton_mouseUpHandler() {
    Main::root().playPressSound();
    dispatchEvent(ProjectEvent::back());
}

} // namespace rampiro
