#pragma once

#include "com/project/buttons/ModeButton.hpp"

namespace rampiro {

/// One player against a race from the charts.
class ChallengeButton : public ModeButton {
public:
    explicit ChallengeButton(const Placement& placement)
        : ModeButton(placement, GameMode::Challenge, {"singlePlayer_challenge", ORANGE},
                     {inItalian() ? "singlePlayer_ghost" : "singlePlayer_mode", WHITE}) {}
};

} // namespace rampiro
