#pragma once

#include "com/project/buttons/MultiIOButton.hpp"
#include "platform/text/TextField.hpp"

namespace rampiro {

/// What the ahead and back buttons of the main container have in common: an arrow and two caption lines,
/// written for whichever screen has the button at the moment.
class SharedButton : public MultiIOButton {
public:
    /// Writes the captions for an address and remembers it: it also decides what a press does.
    void setParentSection(std::string_view address);

    void setCaptions(std::string_view first, std::string_view second);
    TextField& firstLine() const { return _firstLine; }
    TextField& secondLine() const { return _secondLine; }

protected:
    struct CaptionColors {
        Color normal;
        Color held;
    };

    SharedButton(const Placement& placement, CaptionColors colors);

    /// A text of the string table, in upper case.
    static std::string capitals(std::string_view key);

    const std::string& parentSection() const { return _parentSection; }

private:
    virtual void writeCaptions(std::string_view address) = 0;
    void inputStayedOnMeChanged() final;

    TextField& _firstLine;
    TextField& _secondLine;
    DisplayObject& _arrow;
    CaptionColors _colors;
    std::string _parentSection;
};

} // namespace rampiro
