#pragma once

#include "com/project/PlayerSlot.hpp"
#include "framework/localization/Localizator.hpp"

namespace rampiro {

/// "Player 1" to "Player 4", in the user's language.
inline std::string defaultName(int playerId) {
    return Localizator::text("defaultName_player" + std::to_string(playerId));
}

/// A player who has emptied the name field goes by the default name.
inline std::string shownName(const PlayerSlot& slot) {
    return slot.name.empty() ? defaultName(slot.id) : slot.name;
}

/// Any name with the word "Player" in it counts as one that nobody has bothered to change.
inline bool isDefaultName(std::string_view name) {
    return name.find(Localizator::text("singlePlayer_player")) != std::string_view::npos;
}

} // namespace rampiro
