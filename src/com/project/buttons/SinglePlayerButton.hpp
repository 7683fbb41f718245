/*
 * Sets up a mode button whose orange word depends on the language: the first in Italian, the
 * second in any other.
 */
#pragma once

#include "com/project/buttons/ModeButton.hpp"

namespace rampiro {

/// One player against ghost cars.
class SinglePlayerButton : public ModeButton {
public:
    explicit SinglePlayerButton(const Placement& placement)
        : ModeButton(placement, GameMode::SinglePlayer, {"singlePlayer_single", inItalian() ? ORANGE : WHITE},
                     {"singlePlayer_player", inItalian() ? WHITE : ORANGE}) {}
};

} // namespace rampiro
