#pragma once

#include "baker/track/Vec.hpp"

namespace rampiro::baker::track {

/// The fine structure of a surface at one point.
struct Grain {
    float tone = 0;   ///< lighter or darker, as a share of the colour
    float bump = 0;   ///< height, which is shaded but casts no shadow
    float accent = 0; ///< 0 to 1: how much of the material's accent colour shows
    float gloss = 0;  ///< 0 to 1
};

using Pattern = Grain (*)(Vec p);

namespace pattern {

Grain blades(Vec p);
Grain mown(Vec p);
Grain litter(Vec p);
Grain grit(Vec p);
Grain ripples(Vec p);
Grain dunes(Vec p);
Grain drifts(Vec p);
Grain cracks(Vec p);
Grain pebbles(Vec p);
Grain cobbles(Vec p);
Grain crags(Vec p);
Grain clods(Vec p);
Grain furrows(Vec p);
Grain cropRows(Vec p);
Grain stalks(Vec p);
Grain slabs(Vec p);
Grain planks(Vec p);
Grain waves(Vec p);

} // namespace pattern
} // namespace rampiro::baker::track
