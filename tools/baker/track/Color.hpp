#pragma once

#include <cstdint>

namespace rampiro::baker::track {

/// A paint colour. Channels run from 0 to 1, and may pass 1 in a highlight until the picture is finished.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;

    Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b}; }
    Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor}; }
};

constexpr Color rgb(std::uint32_t hex) {
    return {static_cast<float>(hex >> 16 & 0xFF) / 255, static_cast<float>(hex >> 8 & 0xFF) / 255,
            static_cast<float>(hex & 0xFF) / 255};
}

constexpr Color WHITE = rgb(0xFFFFFF);

} // namespace rampiro::baker::track
