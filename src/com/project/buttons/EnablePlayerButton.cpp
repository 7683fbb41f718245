/*
 * Keeps the flag, the two backgrounds and the caption in step: setEnableMode sets all of them
 * together, and the constructor runs it once so that the display starts out matching the flag.
 */
#include "com/project/buttons/EnablePlayerButton.hpp"

#include "framework/localization/Localizator.hpp"
#include "platform/text/TextField.hpp"

namespace rampiro {

EnablePlayerButton::EnablePlayerButton(const Placement& placement) : MultiIOButton(placement) {
    setEnableMode(true);
}

void EnablePlayerButton::setEnableMode(bool enableMode) {
    _enableMode = enableMode;
    child("blueBackground").setVisible(enableMode);
    child("redBackground").setVisible(!enableMode);

    const std::string verb = Localizator::text(enableMode ? "playerOptions_enable" : "playerOptions_disable");
    child<TextField>("playerText").setText(verb + " " + Localizator::text("singlePlayer_player"));
}

} // namespace rampiro
