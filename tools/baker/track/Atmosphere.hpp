#pragma once

#include "baker/track/Site.hpp"

namespace rampiro::baker::track {

/// Paints the scenery's <mist> and <glow> elements over the lit diorama.
void paintAtmosphere(Diorama& diorama, const Site& site, const Element& scenery);

} // namespace rampiro::baker::track
