#pragma once

#include "com/project/sections/Section.hpp"

namespace rampiro {

class MultiIOButton;

/// The main menu. Except on the phone layout it stays shown under the settings and the credits, which are
/// pop-ups there, and a touch on its background closes them.
class Home : public Section {
public:
    explicit Home(const Placement& placement);

    void show(std::string_view address) override;
    void hide() override;

    /// Opens the settings. The menu key does that too.
    void TL_settingsButton_firedHandler();

private:
    void bindModeButtons();

    /// On a screen larger than the design, the mode buttons keep to the bottom and the others to the top
    /// right.
    void spreadButtons();

    void TL_creditsButton_firedHandler();
    void TL_highscoresButton_firedHandler();
    void releaseModeButtons();
    void stage_clickHandler(const Event& event);

    DisplayObject& TL_settingsButton;
    DisplayObject& TL_creditsButton;
    DisplayObject& TL_highscoresButton;
    std::vector<MultiIOButton*> _modeButtons;
};

} // namespace rampiro
