/*
 * Finds how steeply a pattern rises at a pixel by comparing it with its left and upper neighbours,
 * then lights the colour by that slope. A neighbour not remembered is computed again.
 */
#include "baker/track/Coat.hpp"

#include "baker/track/Sunlight.hpp"

namespace rampiro::baker::track {

Coat::Sample Coat::sample(int x, int y, Vec p) {
    constexpr float PIXEL = 1.0F / Diorama::DENSITY;
    const auto bumpAt = [&](int column, int row, Vec place) {
        return column >= 0 && _lastInColumn[column].y == row ? _lastInColumn[column].bump
                                                             : grainAt(place).bump;
    };
    const Grain grain = grainAt(p);
    const Vec rise{grain.bump - bumpAt(x - 1, y, p - Vec{PIXEL, 0}),
                   grain.bump - bumpAt(x, y - 1, p - Vec{0, PIXEL})};
    // Must follow both lookups, since it overwrites the pixel above.
    _lastInColumn[x] = {y, grain.bump};
    return {grain, rise * Diorama::DENSITY};
}

Color Coat::colorAt(int x, int y, Vec p) {
    const auto [grain, slope] = sample(x, y, p);
    return Sunlight::onSlope(_material.colorAt(p + _shift, grain) * _tint, slope, grain.gloss);
}

} // namespace rampiro::baker::track
