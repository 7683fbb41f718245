#pragma once

#include "com/project/buttons/ModeButton.hpp"

namespace rampiro {

/// Up to four players on one screen.
class MultiPlayerButton : public ModeButton {
public:
    explicit MultiPlayerButton(const Placement& placement)
        : ModeButton(placement, GameMode::MultiPlayer, {"singlePlayer_multi", ORANGE},
                     {"singlePlayer_player", WHITE}) {}
};

} // namespace rampiro
