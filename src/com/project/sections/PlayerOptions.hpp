#pragma once

#include "com/project/assets/PlayerView.hpp"
#include "com/project/sections/Section.hpp"

namespace rampiro {

class PlayerPanel;
class TextField;

/// The screen of the player panels, under two addresses: the choice of players, names and cars before a
/// race, and the result after it. The result borrows its charts and share buttons from the main container.
class PlayerOptions : public Section {
public:
    explicit PlayerOptions(const Placement& placement);

    void show(std::string_view address) override;
    void hide() override;

    PlayerView mode() const { return _mode; }
    void setMode(PlayerView mode);

    void twitterButton_firedHandler();
    void facebookButton_firedHandler();

private:
    struct Column {
        PlayerPanel* panel;
        DisplayObject* background; ///< optional
    };

    void showResultButtons(bool visible);
    void bindResultButtons();
    void announce(std::string_view type, int playerId);
    void layOutOptions();
    void layOutResult();
    void arrangeColumns();
    void highscoreButton_firedHandler();

    std::vector<Column> _playerPanelUIs; ///< in the order of the slots that the layout has panels for
    std::vector<DisplayObject*> _resultButtons;
    TextField& _titleText;
    PlayerView _mode = PlayerView::None;
};

} // namespace rampiro
