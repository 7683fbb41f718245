/*
 * Turns a button's firing into a TRACK_SELECTED event that carries the panel's track id and number
 * of rails. Both are read at that moment, so they have to be set before the player can press.
 * While disabled, the panel keeps releases from the base button.
 */
#include "com/project/assets/TrackPanel.hpp"

#include "com/project/events/ProjectEvent.hpp"
#include "platform/text/TextField.hpp"

namespace rampiro {

TrackPanel::TrackPanel(const Placement& placement, const ButtonSettings& settings)
    : MultiIOButton(placement, settings) {
    addEventListener(ButtonEvent::FIRED, {this, &TrackPanel::firedHandler});
}

void TrackPanel::setEnable(bool enable) {
    _enable = enable;
    setAlpha(enable ? 1 : REFUSED_ALPHA);
}

std::string TrackPanel::trackName() const {
    return child<TextField>("nameText").text();
}

void TrackPanel::setTrackName(std::string_view trackName) {
    child<TextField>("nameText").setText(trackName);
}

void TrackPanel::mouseUpHandler(const ButtonEvent& event) {
    if (_enable) {
        MultiIOButton::mouseUpHandler(event);
    }
}

void TrackPanel::firedHandler() {
    dispatchEvent(ProjectEvent(ProjectEvent::Track{trackId, numberOfRails}, ProjectEvent::TRACK_SELECTED));
}

} // namespace rampiro
