/*
 * Words the shared back button for the screen that has it and decides what a press does. The
 * base's setParentSection calls writeCaptions and then stores the address; a later FIRED reads
 * that stored address to choose between ending the race and announcing a step back.
 */
#include "com/project/buttons/BackButton.hpp"

#include "com/project/Main.hpp"
#include "com/project/assets/ReadyToStart.hpp"
#include "com/project/sections/PlayGame.hpp"
#include "framework/localization/Localizator.hpp"

namespace rampiro {

BackButton::BackButton(const Placement& placement)
    : SharedButton(placement, {.normal = 0x6E6E6E, .held = 0x8B8B8B}) {
    addEventListener(ButtonEvent::FIRED, {this, &BackButton::firedHandler});
}

void BackButton::writeCaptions(std::string_view address) {
    if (address == address::RESULT || address == address::READY_TO_START || address == address::CREDITS ||
        address == address::SETTINGS) {
        // The empty first line makes setCaptions lift the second one to its stand-alone height.
        setCaptions("", capitals("exit"));
    } else if (Localizator::mainLanguage() == Localizator::IT) {
        setCaptions(capitals("playerOptions_return"), capitals("playerOptions_back"));
    } else {
        setCaptions("GO", Localizator::text("playerOptions_back"));
    }
}

void BackButton::firedHandler() {
    if (parentSection() == address::READY_TO_START) {
        Main::root().playGameScreen().readyToStart().endRaceButton_firedHandler();
    } else {
        dispatchEvent(ProjectEvent::back());
    }
}

} // namespace rampiro
