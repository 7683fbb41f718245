#pragma once

#include "com/project/buttons/MultiIOButton.hpp"
#include "platform/text/TextField.hpp"

namespace rampiro {

/// The shape of a switch: a caption, a text for each side and a pointer on each. Whoever places it fills and
/// moves them.
class GenericButton : public MultiIOButton {
public:
    explicit GenericButton(const Placement& placement) : MultiIOButton(placement) {}

    TextField& text = child<TextField>("text");
    TextField& onText = child<TextField>("onText");
    TextField& offText = child<TextField>("offText");
    DisplayObject& sxPointer = child("sxPointer"); ///< on the left, the side of "on"
    DisplayObject& dxPointer = child("dxPointer");
};

} // namespace rampiro
