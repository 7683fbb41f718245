#pragma once

#include "com/project/sections/Section.hpp"
#include "platform/events/InputEvents.hpp"

namespace rampiro {

class ChartTrackPicker;
class HighscorePanel;
class SelectGhostPanel;
class TextField;

/// The online charts. At "highscore" they are those of any track that the player picks; at "selectGhost" they
/// are those of the coming race, beside a search by name, and any row can be chosen as the opponent.
class Highscore : public Section {
public:
    explicit Highscore(const Placement& placement);

    void show(std::string_view address) override;
    void hide() override;

    /// The address that it shows.
    const std::string& mode() const { return _mode; }
    void setMode(std::string_view address);

private:
    bool isChoosing() const { return _mode == address::SELECT_GHOST; }
    void showChartsOf(int trackId);
    void forgetOpponent();
    void stage_mouseUpHandler(const MouseEvent& event);
    static void stage_ghostSelectedHandler();
    void titleText_clickHandler(const MouseEvent& event);

    TextField& _titleText;
    ChartTrackPicker& _trackPicker;
    SelectGhostPanel& _searchPanel;
    std::vector<HighscorePanel*> _charts; ///< the phone has no room for the weekly one
    std::string _mode;
};

} // namespace rampiro
