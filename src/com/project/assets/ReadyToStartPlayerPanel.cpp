/*
 * Hands one player's id, data and mode to both the card and the touch button of a panel, so that
 * the two stay in step. The id has to come before setData, because the card finds its player by
 * it.
 */
#include "com/project/assets/ReadyToStartPlayerPanel.hpp"

namespace rampiro {

ReadyToStartPlayerPanel::ReadyToStartPlayerPanel(const Placement& placement)
    : SpriteExtended(placement), _playerData(child<ReadyToStartPlayerData>("playerData")),
      _confirmPlayerButton(child<ConfirmPlayerButton>("confirmPlayerButton")) {}

void ReadyToStartPlayerPanel::setPlayerId(int playerId) {
    _playerData.setPlayerId(playerId);
    _confirmPlayerButton.playerId = playerId;
}

void ReadyToStartPlayerPanel::setData(int numberOfPlayers) {
    _playerData.setData(numberOfPlayers);
    _playerData.setRotation(0);
}

void ReadyToStartPlayerPanel::setMode(OverlayMode mode) {
    _confirmPlayerButton.setVisible(mode != OverlayMode::Result);
    _confirmPlayerButton.mode = mode;
    _playerData.setMode(mode);
}

// Only the button takes on the zone's place and size; the card stays where it is.
void ReadyToStartPlayerPanel::setZone(const Rectangle& zone) {
    _confirmPlayerButton.setPosition({zone.x, zone.y});
    _confirmPlayerButton.setWidth(zone.width);
    _confirmPlayerButton.setHeight(zone.height);
}

} // namespace rampiro
