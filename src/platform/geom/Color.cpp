/*
 * Converts colours between numbers and "#" texts; short texts fill the low digits, so "#F" reads
 * as 0x00000F and is written back as "#00000F".
 */
#include "platform/geom/Color.hpp"

#include <array>
#include <charconv>
#include <cstdio>

namespace rampiro {

std::optional<Color> parseColor(std::string_view text) {
    constexpr std::size_t LONGEST = 7;
    if (!text.starts_with('#') || text.size() > LONGEST) {
        return std::nullopt;
    }
    Color color = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), color, 16);
    // A bare "#" is an error, and "#12G" stops at the G, short of the end.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(color) : std::nullopt;
}

std::string colorToString(Color color) {
    std::array<char, 8> digits{};
    std::snprintf(digits.data(), digits.size(), "#%06X", color & 0xFFFFFFU);
    return digits.data();
}

} // namespace rampiro
