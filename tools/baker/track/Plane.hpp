#pragma once

#include "baker/track/Vec.hpp"

#include <vector>

namespace rampiro::baker::track {

/// A grid of values, row by row.
template <typename T>
class Plane {
public:
    Plane() = default;
    Plane(int width, int height, T value = {})
        : _width(width), _height(height), _values(static_cast<std::size_t>(width) * height, value) {}

    int width() const { return _width; }
    int height() const { return _height; }
    T& operator()(int x, int y) { return _values[static_cast<std::size_t>(y) * _width + x]; }
    const T& operator()(int x, int y) const { return _values[static_cast<std::size_t>(y) * _width + x]; }

    T largest() const { return std::ranges::max(_values); }

    /// The edge values go on for ever outside the grid.
    const T& clamped(int x, int y) const {
        return (*this)(std::clamp(x, 0, _width - 1), std::clamp(y, 0, _height - 1));
    }

    /// Blends the four values around a place given in columns and rows.
    T sample(Vec at) const {
        const int x = floorToInt(at.x);
        const int y = floorToInt(at.y);
        const float across = at.x - static_cast<float>(x);
        return mix(mix(clamped(x, y), clamped(x + 1, y), across),
                   mix(clamped(x, y + 1), clamped(x + 1, y + 1), across), at.y - static_cast<float>(y));
    }

private:
    int _width = 0;
    int _height = 0;
    std::vector<T> _values;
};

/// Blurs with a triangle that reaches twice `radius` cells each way.
void blur(Plane<float>& plane, int radius);

/// For each cell, how many cells it lies inside the shape whose coverage (0 to 1) is given; negative outside.
Plane<float> depthInside(const Plane<float>& coverage);

/// The rise per cell toward the right and downward.
inline Vec slopeAt(const Plane<float>& plane, int x, int y) {
    return Vec{plane.clamped(x + 1, y) - plane.clamped(x - 1, y),
               plane.clamped(x, y + 1) - plane.clamped(x, y - 1)} *
           0.5F;
}

} // namespace rampiro::baker::track
