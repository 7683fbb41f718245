/*
 * Works the two switches of the settings pop-up, one for music and one for game sounds. Each
 * handler reads its flag in Vars and asks the root for the opposite state. The pointer is then set
 * from the flag as it stands after that call, not from the state asked for.
 */
#include "com/project/sections/Settings.hpp"

#include "com/project/Main.hpp"
#include "com/project/Vars.hpp"
#include "com/project/buttons/GenericButton.hpp"
#include "framework/localization/Localizator.hpp"
#include "platform/core/Strings.hpp"

namespace rampiro {

namespace {

// Exactly one of the two pointers shows at a time, sxPointer for on and dxPointer for off.
void point(GenericButton& button, bool on) {
    button.sxPointer.setVisible(on);
    button.dxPointer.setVisible(!on);
}

void setUp(GenericButton& button, std::string_view captionKey, const Listener& toggle) {
    button.text.setText(Localizator::text(captionKey));
    button.onText.setText(toUpperCase(Localizator::text("on")));
    button.offText.setText(toUpperCase(Localizator::text("off")));
    button.addEventListener(ButtonEvent::FIRED, toggle);
    // The pointer starts at on without a look at Vars, which relies on both flags being true when
    // the screen is built.
    point(button, true);
}

} // namespace

Settings::Settings(const Placement& placement)
    : PopUp(placement, address::SETTINGS), _enableMusicButton(child<GenericButton>("enableMusicButton")),
      _enableSoundsButton(child<GenericButton>("enableSoundsButton")) {
    setUp(_enableMusicButton, "music", {this, &Settings::enableMusicButton_firedHandler});
    setUp(_enableSoundsButton, "gameSounds", {this, &Settings::enableSoundsButton_firedHandler});
}

void Settings::enableMusicButton_firedHandler() {
    if (Vars::musicEnabled) {
        Main::root().disableMusic();
    } else {
        Main::root().enableMusic();
    }
    point(_enableMusicButton, Vars::musicEnabled);
}

void Settings::enableSoundsButton_firedHandler() {
    if (Vars::soundsEnabled) {
        Main::root().disableSounds();
    } else {
        Main::root().enableSounds();
    }
    point(_enableSoundsButton, Vars::soundsEnabled);
}

} // namespace rampiro
