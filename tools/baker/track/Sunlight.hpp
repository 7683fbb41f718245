#pragma once

#include "baker/track/Diorama.hpp"

namespace rampiro::baker::track {

/// The one light of every track: a sun at the top left, and a cool sky in the shadows.
struct Sunlight {
    /// Where the shadow of a point one unit above the ground falls.
    static constexpr Vec SHADOW_OFFSET{0.8F, 0.8F};

    Color sun = WHITE;           ///< tints what is lit
    Color shade = rgb(0x7482AA); ///< tints what is in shadow

    /// The colour of a surface that rises by `slope` per unit. `gloss` runs from 0 (matt) to 1.
    static Color onSlope(Color color, Vec slope, float gloss = 0);

    /// Casts the shadows of the finished relief and darkens its nooks.
    void shineOn(Diorama& diorama) const;
};

} // namespace rampiro::baker::track
