#pragma once

#include "baker/track/Color.hpp"
#include "baker/track/Plane.hpp"

namespace rampiro::baker::track {

struct Material;

/// A track picture in the making: a relief model seen from above. Painters give each pixel a colour and a
/// height, and the shadows follow from the heights at the end. Places and heights are in reference units,
/// with the road at height 0.
struct Diorama {
    static constexpr int DENSITY = 2; ///< pixels to a unit
    static constexpr Box WHOLE{{0, 0}, {1280, 800}};
    static constexpr int WIDTH = 1280 * DENSITY;
    static constexpr int HEIGHT = 800 * DENSITY;

    Plane<Color> color{WIDTH, HEIGHT};
    Plane<const Material*> material{WIDTH, HEIGHT};
    Plane<float> ground{WIDTH, HEIGHT}; ///< height of the bare land
    Plane<float> top{WIDTH, HEIGHT};    ///< height of what is seen
    Plane<float> solid{WIDTH, HEIGHT};  ///< height of what blocks the sun all the way down
    Plane<float> shade{WIDTH, HEIGHT};  ///< 0 to 1: shadows dropped by things that hang in the air

    Plane<char> paved{WIDTH, HEIGHT}; ///< where cars drive under the open sky

    template <typename T>
    static const T& at(const Plane<T>& plane, Vec p) {
        return plane.clamped(floorToInt(p.x * DENSITY), floorToInt(p.y * DENSITY));
    }

    /// Calls `paint(x, y, place)` for each pixel of the picture within the box.
    template <typename Paint>
    static void forEachPixel(const Box& box, Paint paint) {
        if (box.empty()) {
            return;
        }
        const int right = std::min(floorToInt(box.high.x * DENSITY) + 1, WIDTH);
        const int bottom = std::min(floorToInt(box.high.y * DENSITY) + 1, HEIGHT);
        for (int y = std::max(floorToInt(box.low.y * DENSITY), 0); y < bottom; ++y) {
            for (int x = std::max(floorToInt(box.low.x * DENSITY), 0); x < right; ++x) {
                paint(x, y,
                      Vec{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F} * (1.0F / DENSITY));
            }
        }
    }
};

/// How much of a pixel is covered when its centre lies `depth` units inside an edge.
inline float cover(float depth) {
    return saturate(depth * Diorama::DENSITY + 0.5F);
}

} // namespace rampiro::baker::track
