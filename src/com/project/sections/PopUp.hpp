#pragma once

#include "com/project/sections/Section.hpp"

namespace rampiro {

/// A small screen off the home screen. It closes by its own `closeButton`, or where the layout has none by
/// the shared back button.
class PopUp : public Section {
public:
    void show(std::string_view address) override;
    void hide() override;

protected:
    PopUp(const Placement& placement, std::string_view address);

private:
    void closeButton_mouseUpHandler();

    DisplayObject* _closeButtonUI;
};

} // namespace rampiro
