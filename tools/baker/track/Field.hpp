#pragma once

#include "baker/track/Diorama.hpp"

namespace rampiro::baker::track {

/// A quantity that changes slowly over the picture, such as a distance: measured on a coarse grid, and
/// blended in between.
class Field {
public:
    template <typename Measure>
    Field(const Box& box, Measure measure)
        : _corner{std::max(box.low.x, -BEYOND), std::max(box.low.y, -BEYOND)},
          _values(count(_corner.x, std::min(box.high.x, Diorama::WHOLE.high.x + BEYOND)),
                  count(_corner.y, std::min(box.high.y, Diorama::WHOLE.high.y + BEYOND))) {
        for (int y = 0; y < _values.height(); ++y) {
            for (int x = 0; x < _values.width(); ++x) {
                _values(x, y) = measure(_corner + Vec{static_cast<float>(x), static_cast<float>(y)} * STEP);
            }
        }
    }

    float at(Vec p) const { return _values.sample((p - _corner) * (1 / STEP)); }

private:
    static constexpr float STEP = 3;
    static constexpr float BEYOND = 30; ///< how far past the picture's edge it is measured

    static int count(float from, float to) { return floorToInt(std::max(to - from, 0.0F) / STEP) + 2; }

    Vec _corner;
    Plane<float> _values;
};

} // namespace rampiro::baker::track
