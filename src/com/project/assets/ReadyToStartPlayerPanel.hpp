#pragma once

#include "com/project/assets/ReadyToStartPlayerData.hpp"
#include "com/project/buttons/ConfirmPlayerButton.hpp"

namespace rampiro {

/// One player's part of the race overlay: the zone to touch, and the card that lies in it.
class ReadyToStartPlayerPanel : public SpriteExtended {
public:
    /// The room that it is given, whatever it draws.
    static constexpr Size SIZE{635, 396};

    explicit ReadyToStartPlayerPanel(const Placement& placement);

    ReadyToStartPlayerData& playerData() const { return _playerData; }
    ConfirmPlayerButton& confirmPlayerButton() const { return _confirmPlayerButton; }

    /// 0 for none.
    int playerId() const { return _playerData.playerId(); }
    void setPlayerId(int playerId);

    void setData(int numberOfPlayers);
    void setMode(OverlayMode mode);

    /// Takes the player's confirmation back.
    void setUserNeedToTouch() { _confirmPlayerButton.setNeedConfirmation(true); }

    /// In the panel's own coordinates.
    void setZone(const Rectangle& zone);

    double width() const override { return SIZE.width; }
    double height() const override { return SIZE.height; }
    std::string toString() const override { return "[Class ReadyToStartPlayerPanel] " + name(); }

private:
    ReadyToStartPlayerData& _playerData;
    ConfirmPlayerButton& _confirmPlayerButton;
};

} // namespace rampiro
