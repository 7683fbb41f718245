#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rampiro {

/// 0xRRGGBB.
using Color = std::uint32_t;

/// Reads "#" and up to six hexadecimal digits.
std::optional<Color> parseColor(std::string_view text);

/// Writes "#" and six hexadecimal digits.
std::string colorToString(Color color);

} // namespace rampiro
