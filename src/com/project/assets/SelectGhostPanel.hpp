#pragma once

#include "com/project/assets/HighscorePanel.hpp"

namespace rampiro {

/// Finds opponents by name. While its input is empty it suggests races near the player's own best time.
class SelectGhostPanel : public HighscorePanel {
public:
    /// A new search, which withdraws the opponent chosen so far.
    static constexpr std::string_view SEARCH_STARTED = "selectGhostPanelSearchStarted";

    explicit SelectGhostPanel(const Placement& placement);

    /// Keeps the last search if it was for the race that is chosen now, and else starts afresh.
    void refresh();

    /// Closes the keyboard, if it is open for this panel.
    void stopEditing();

private:
    bool showsPositions(const std::string& loadingId) const override { return loadingId != name(); }
    void suggest();
    void input_focusInHandler();
    void input_focusOutHandler();

    TextField& _input;
    std::string _lastStringSearched;
    int _lastTrackIdUsed = 0; ///< by that search; 0 for none
    int _lastLapsUsed = 0;
};

} // namespace rampiro
