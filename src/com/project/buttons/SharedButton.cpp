/*
 * Places and colours the two caption lines and the arrow. A new address goes to the subclass's
 * writeCaptions, which can come back through setCaptions; holding the button recolours both lines
 * and hides the arrow.
 */
#include "com/project/buttons/SharedButton.hpp"

#include "com/project/Vars.hpp"
#include "framework/localization/Localizator.hpp"
#include "platform/core/Strings.hpp"

namespace rampiro {

namespace {

/// The y of the second line, which moves up when it stands alone.
struct SecondLine {
    double alone;
    double underFirst;
};

constexpr SecondLine TABLET_SECOND_LINE{12, 17};
constexpr SecondLine PHONE_SECOND_LINE{3, 9};

} // namespace

SharedButton::SharedButton(const Placement& placement, CaptionColors colors)
    : MultiIOButton(placement), _firstLine(child<TextField>("firstLine")),
      _secondLine(child<TextField>("secondLine")), _arrow(child("arrow")), _colors(colors) {
    // The base constructor cannot reach this override, so the first colours are set here, once the
    // members it uses exist.
    inputStayedOnMeChanged();
}

void SharedButton::setParentSection(std::string_view address) {
    // The address is stored afterwards, so writeCaptions must go by its argument: parentSection()
    // still gives the previous one.
    writeCaptions(address);
    _parentSection = address;
}

std::string SharedButton::capitals(std::string_view key) {
    return toUpperCase(Localizator::text(key));
}

void SharedButton::setCaptions(std::string_view first, std::string_view second) {
    _firstLine.setText(first);
    _secondLine.setText(second);
    const SecondLine line = Vars::isPhoneLayout() ? PHONE_SECOND_LINE : TABLET_SECOND_LINE;
    // With an empty first line the second sits at y 3 on a phone and 12 on a tablet, otherwise at
    // 9 and 17.
    _secondLine.setY(_firstLine.length() == 0 ? line.alone : line.underFirst);
}

void SharedButton::inputStayedOnMeChanged() {
    const Color color = inputStayedOnMe() ? _colors.held : _colors.normal;
    _arrow.setVisible(!inputStayedOnMe());
    _firstLine.setTextColor(color);
    _secondLine.setTextColor(color);
}

} // namespace rampiro
