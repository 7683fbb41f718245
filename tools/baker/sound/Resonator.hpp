#pragma once

#include "baker/sound/Audio.hpp"

#include <cmath>
#include <numbers>

namespace rampiro::baker {

/// A two-pole filter that stays stable while its pitch is swept. Feed it one sample at a time.
class Resonator {
public:
    struct Output {
        double low;  ///< what lies below the pitch
        double band; ///< what lies around it, unchanged in level at the pitch itself
    };

    /// Sharpness is the filter's Q: 0.7 is flat, 10 rings.
    Output filter(double input, double hertz, double sharpness) {
        const double step = std::tan(std::numbers::pi * hertz / Audio::RATE);
        const double band = (_band + step * (input - _low)) / (1 + step * (step + 1 / sharpness));
        const double low = _low + step * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return {low, band / sharpness};
    }

private:
    double _band = 0;
    double _low = 0;
};

} // namespace rampiro::baker
