#pragma once

#include "com/project/assets/Arrangements.hpp"
#include "com/project/assets/PlayerView.hpp"
#include "framework/display/SpriteExtended.hpp"

namespace rampiro {

class EnablePlayerButton;
class PlayerData;

/// One slot of the players and result screen: its data block, and the button that lets the player in or out.
class PlayerPanel : public SpriteExtended {
public:
    explicit PlayerPanel(const Placement& placement);

    PlayerData& playerData() const { return _playerData; }

    int playerId() const { return _playerId; }
    void setPlayerId(int playerId);

    /// Whether the slot takes part.
    bool enable() const { return _enable; }
    void setEnable(bool enable);

    PlayerView mode() const { return _mode; }
    void setMode(PlayerView mode);

    void showEnableButton(bool visible);

    /// Chooses among the layout's arrangements of the parts.
    void arrange(std::string_view arrangement) { _arrangements.apply(arrangement); }

    std::string toString() const override { return "[Class PlayerPanel] " + name(); }

private:
    void showVacancy(bool visible);
    void enablePlayerButton_firedHandler();

    PlayerData& _playerData;
    EnablePlayerButton* _enablePlayerButtonUI;
    Arrangements _arrangements{*this};
    int _playerId = 0;
    bool _enable = false;
    PlayerView _mode = PlayerView::None;
};

} // namespace rampiro
