#pragma once

#include "com/project/assets/OverlayMode.hpp"
#include "com/project/events/ProjectEvent.hpp"
#include "framework/display/SpriteExtended.hpp"

namespace rampiro {

class PlayGame;
class ReadyToStartPlayerPanel;

/// Covers the track before a race and during a pause. Each human player gets a panel in the zone that will be
/// their throttle, and confirms by touching that zone. It also offers exit and, in a pause, retry.
class ReadyToStart : public SpriteExtended {
public:
    /// The levels of a player's zone: before a touch, under one, and once the player has confirmed.
    static constexpr double WAITING_LEVEL = 0.7;
    static constexpr double TOUCHED_LEVEL = 1;
    static constexpr double CLEAR_LEVEL = 0;

    explicit ReadyToStart(const Placement& placement);

    void setPlayGame(PlayGame& playGame);

    /// Gives the panels to the active slots and lays the overlay out for them.
    void setPlayers();
    void setPlayerPanelUICoordinates(ReadyToStartPlayerPanel& panel, int numberOfPlayers);

    /// Null for a slot that has none in this race.
    ReadyToStartPlayerPanel* panelOf(int playerId) const;

    OverlayMode mode() const { return _mode; }
    void setMode(OverlayMode mode);

    /// Asks every player to confirm.
    void show();
    void hide();
    bool showed() const { return _showed; }

    /// Hides the root's shared buttons.
    void hideButtons();

    /// Every level but CLEAR_LEVEL shades the zone alike.
    void setPlayerIdBackgroundAlpha(int playerId, double level);

    /// Exit and retry. Both do nothing unless the overlay is shown.
    void endRaceButton_firedHandler();
    void retryButton_firedHandler();

    std::string toString() const override { return "[Class ReadyToStart] " + name(); }

private:
    void bindPanels();
    void bindButtons();
    void centre(DisplayObject& part, Point nudge = {});
    void showPiece(const std::string& piece, bool visible);
    void offerRetry(bool offered);
    void playerConfirmedHandler(const ProjectEvent& event);

    Sprite& _background;
    Sprite* _buttons;
    std::vector<ReadyToStartPlayerPanel*> _playerPanelUIs;
    PlayGame* _playGame = nullptr;
    OverlayMode _mode = OverlayMode::ReadyToStart;
    bool _showed = false;
};

} // namespace rampiro
