/*
 * Shows or hides a screen as the root's address changes, acting only when its state has to change,
 * with the home address as the exception.
 */
#include "com/project/sections/Section.hpp"

#include <algorithm>

namespace rampiro {

namespace {

constexpr Point OUT_OF_VIEW{5000, 5000};

} // namespace

// The layout's position is noted before hided() can move the screen away, so that show() can
// restore it.
Section::Section(const Placement& placement, std::string_view mainAddress)
    : Timeline(placement), _addresses{std::string(mainAddress)}, _editorPosition(position()) {}

bool Section::ownThisSection(std::string_view address) const {
    return std::find(_addresses.begin(), _addresses.end(), address) != _addresses.end();
}

void Section::TopLevel_sectionWillAppearHandler(std::string_view address) {
    if (ownThisSection(address)) {
        // The home screen stays shown under its pop-ups, and still wants to know when they close.
        if (!_showed || address == address::HOME) {
            show(address);
        }
    } else if (_showed) {
        // A new screen counts as showed, so the first address it does not own hides it here.
        hide();
    }
}

void Section::show(std::string_view /*address*/) {
    _showed = true;
    setVisible(true);
    setAlpha(1);
    setPosition(_editorPosition);
}

void Section::hide() {
    _showed = false;
    setAlpha(0);
}

void Section::hided() {
    setVisible(false);
    setPosition(OUT_OF_VIEW);
}

} // namespace rampiro
