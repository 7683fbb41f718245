/*
 * Switches the race between 4 and 8 laps at a press. Construction already writes the clamped
 * number back to Vars::laps.
 */
#include "com/project/assets/LapsPanel.hpp"

#include "com/project/Vars.hpp"
#include "framework/localization/Localizator.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>

namespace rampiro {

namespace {

constexpr int SHORT_RACE = 4;
constexpr int LONG_RACE = 8;

} // namespace

LapsPanel::LapsPanel(const Placement& placement, const ButtonSettings& settings)
    : MultiIOButton(placement, settings) {
    child<TextField>("lapsText").setText(Localizator::text("laps"));
    addEventListener(ButtonEvent::FIRED, {this, &LapsPanel::firedHandler});
    setLaps(Vars::laps);
}

void LapsPanel::setLaps(int laps) {
    // Numbers between the two lengths survive: 6 stays 6 with neither pointer visible, and the
    // next press makes it 4.
    _laps = std::clamp(laps, SHORT_RACE, LONG_RACE);
    Vars::laps = _laps;
    child("sxPointer").setVisible(_laps == SHORT_RACE);
    child("dxPointer").setVisible(_laps == LONG_RACE);
}

void LapsPanel::firedHandler() {
    setLaps(_laps == SHORT_RACE ? LONG_RACE : SHORT_RACE);
}

} // namespace rampiro
