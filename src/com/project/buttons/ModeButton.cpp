/*
 * Builds a caption from two coloured words as HTML and, on FIRED, stores the button's mode in the
 * shared Vars::gameMode and announces a move ahead.
 */
#include "com/project/buttons/ModeButton.hpp"

#include "com/project/Vars.hpp"
#include "com/project/events/ProjectEvent.hpp"
#include "framework/localization/Localizator.hpp"
#include "framework/text/TextHelper.hpp"
#include "platform/text/TextField.hpp"

namespace rampiro {

ModeButton::ModeButton(const Placement& placement, GameMode mode, Word first, Word second)
    : MultiIOButton(placement), _mode(mode) {
    const auto html = [](Word word) {
        return "<font color=\"" + colorToString(word.color) + "\">" + Localizator::text(word.key) + "</font>";
    };
    auto& text = child<TextField>("text");
    text.setHtmlText(html(first) + " " + html(second));
    // The text is reduced only once it has been set, since the fit depends on it.
    if (inItalian()) {
        TextHelper::reduceTextSize(text);
    }
    addEventListener(ButtonEvent::FIRED, {this, &ModeButton::firedHandler});
}

bool ModeButton::inItalian() {
    return Localizator::mainLanguage() == Localizator::IT;
}

void ModeButton::firedHandler() {
    // Stored before the dispatch, so that a listener running during it already finds the new mode.
    Vars::gameMode = _mode;
    dispatchEvent(ProjectEvent::ahead());
}

} // namespace rampiro
