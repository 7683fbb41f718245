/*
 * Leads onward from several screens with one button, whose words and action depend on where it
 * stands. writeCaptions chooses the words by address. firedHandler tries its cases in a fixed
 * order: a retry in the race overlay, then a link if one is set, then the game from the result
 * screen, and else the plain step ahead.
 */
#include "com/project/buttons/AheadButton.hpp"

#include "com/project/Main.hpp"
#include "com/project/Vars.hpp"
#include "com/project/assets/ReadyToStart.hpp"
#include "com/project/sections/PlayGame.hpp"
#include "framework/net/getURL.hpp"

namespace rampiro {

AheadButton::AheadButton(const Placement& placement)
    : SharedButton(placement, {.normal = 0xF34509, .held = 0xFC7241}) {
    addEventListener(ButtonEvent::FIRED, {this, &AheadButton::firedHandler});
}

// An address without a case of its own keeps the former captions.
void AheadButton::writeCaptions(std::string_view address) {
    if (address == address::PLAYER_OPTIONS) {
        setCaptions(capitals("playerOptions_selectThe"), capitals("playerOptions_track"));
    } else if (address == address::TRACK_OPTIONS && Vars::gameMode == GameMode::Challenge) {
        // This case has to precede the general one for the track options, which would match as
        // well.
        setCaptions(capitals("select"), capitals("ghost"));
    } else if (address == address::TRACK_OPTIONS || address == address::SELECT_GHOST) {
        setCaptions(capitals("trackSelection_startThe"), capitals("trackSelection_race"));
    } else if (address == address::RESULT || address == address::READY_TO_START) {
        setCaptions("", capitals("retry"));
    }
}

void AheadButton::firedHandler() {
    // A button that is not fully opaque, such as one in the middle of a fade, ignores the press.
    if (alpha() != 1) {
        return;
    }
    // A notice may come between the race overlay and the next screen that sets this button.
    if (parentSection() == address::READY_TO_START && Vars::sectionNow != address::ALERT) {
        Main::root().playGameScreen().readyToStart().retryButton_firedHandler();
    } else if (!alertLink.empty()) {
        getURL(alertLink, "_blank");
    } else if (parentSection() == address::RESULT) {
        dispatchEvent(ProjectEvent::ahead(address::PLAY_GAME));
    } else {
        dispatchEvent(ProjectEvent::ahead());
    }
}

} // namespace rampiro
