#pragma once

#include <string_view>

namespace rampiro {

enum class GameMode { None, SinglePlayer, MultiPlayer, Challenge };

/// The name under which the game server knows a mode; empty for None.
constexpr std::string_view toString(GameMode mode) {
    switch (mode) {
    case GameMode::SinglePlayer: return "singlePlayerMode";
    case GameMode::MultiPlayer: return "multiPlayerMode";
    case GameMode::Challenge: return "challengeMode";
    case GameMode::None: break;
    }
    return {};
}

} // namespace rampiro
