#pragma once

#include <optional>
#include <string>
#include <string_view>

// A race is recorded as its throttle: "1" or "0" for each running tick. It is stored and sent in a compact
// form, in which a run of five or more is written "(1x12)".

namespace rampiro {

/// An hour of racing.
constexpr std::size_t MAX_REPLAY_TICKS = 35 * 60 * 60;

std::string compactReplay(std::string_view ticks);

/// Takes either form. A group that is unclosed or has no number adds nothing. None for a negative count and
/// for more than MAX_REPLAY_TICKS.
std::optional<std::string> expandReplay(std::string_view compact);

} // namespace rampiro
