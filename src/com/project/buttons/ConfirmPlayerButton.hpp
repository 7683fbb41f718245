#pragma once

#include "com/project/assets/OverlayMode.hpp"
#include "com/project/buttons/MultiIOButton.hpp"

namespace rampiro {

class PlayGame;

/// A player's zone in the race overlay. It follows fingers rather than the pointer, so that four players can
/// confirm at once.
class ConfirmPlayerButton : public MultiIOButton {
public:
    explicit ConfirmPlayerButton(const Placement& placement);

    /// Every assignment is announced, as PLAYER_NOT_CONFIRMED or PLAYER_CONFIRMED, once there is a player.
    bool needConfirmation() const { return _needConfirmation; }
    void setNeedConfirmation(bool needConfirmation);

    int playerId = 0; ///< 0 for none
    PlayGame* playGame = nullptr;
    OverlayMode mode = OverlayMode::ReadyToStart;

private:
    void touchBeginHandler();
    void touchEndHandler();
    void toggle() { setNeedConfirmation(!_needConfirmation); }

    bool _needConfirmation = true;
    bool _touchBegan = false;
};

} // namespace rampiro
