#pragma once

#include "baker/track/Color.hpp"
#include "baker/track/Pattern.hpp"

#include <string_view>

namespace rampiro::baker::track {

/// A kind of ground. The table of them is the palette of the landscapes.
struct Material {
    std::string_view name;
    Pattern pattern;
    Color dark;   ///< of a liquid: where it is deep
    Color light;  ///< of a liquid: where it is shallow
    Color patch;  ///< in blotches here and there; of a liquid: its foam
    Color accent; ///< where the pattern asks for it
    bool liquid = false;

    /// Null when there is none of that name.
    static const Material* find(std::string_view name);

    /// The colour of dry ground, with its slow changes of tone and its blotches.
    Color colorAt(Vec p, const Grain& grain) const;
};

} // namespace rampiro::baker::track
