/*
 * Blends mist and light into the colours already in the diorama, following the order of the
 * scenery's elements, so a later one works on the result of an earlier one. Elements with other
 * tags are passed over.
 */
#include "baker/track/Atmosphere.hpp"

#include "baker/track/Noise.hpp"
#include "baker/track/Region.hpp"

namespace rampiro::baker::track {
namespace {

void paintMist(Diorama& diorama, const Site& site, const Element& mist) {
    const float feather = mist.number("feather", 40);
    const float opacity = mist.number("opacity", 0.5F);
    const Color color = mist.color("color", WHITE);
    const Region region(mist, site, feather);
    Diorama::forEachPixel(region.bounds(), [&](int x, int y, Vec p) {
        const Vec swirl = noise::warp(p, 90, 26);
        // Halving x stretches the wisps to twice their length sideways.
        const float wisp = ramp(-0.45F, 0.9F, noise::fractal({swirl.x * 0.5F, swirl.y}, 75));
        // It thins over the road, which must stay clear, and treetops stand out of it.
        const float thinning = mix(0.25F, 1.0F, ramp(0, 30, site.toOpenRoad(p))) *
                               mix(1.0F, 0.45F, ramp(4, 30, diorama.top(x, y) - diorama.ground(x, y)));
        // The fade straddles the region's edge. Deep inside, with opacity 0.5 and a full wisp,
        // bare road gets a share of 0.5 * 0.25 = 0.125.
        const float share = opacity * wisp * thinning * ramp(-feather, feather, region.depthAt(p));
        diorama.color(x, y) = mix(diorama.color(x, y), color, share);
    });
}

void paintGlow(Diorama& diorama, const Element& glow) {
    const Vec centre = glow.pair("at");
    const float radius = glow.number("radius", 40);
    const Color light = glow.color("color", WHITE) * glow.number("opacity", 0.6F);
    Diorama::forEachPixel(Box{centre, centre}.grown(radius), [&](int x, int y, Vec p) {
        const float near = saturate(1 - (p - centre).length() / radius);
        Color& color = diorama.color(x, y);
        // Light mostly scales what it falls on; the added 0.45 lets black respond too. A white
        // glow of opacity 0.6 lifts black to 0.27 at its centre, and a quarter of that halfway
        // out.
        color = color + light * (color + WHITE * 0.45F) * (near * near);
    });
}

} // namespace

void paintAtmosphere(Diorama& diorama, const Site& site, const Element& scenery) {
    for (const Element& element : scenery.children()) {
        if (element.tag() == "mist") {
            paintMist(diorama, site, element);
        } else if (element.tag() == "glow") {
            paintGlow(diorama, element);
        }
    }
}

} // namespace rampiro::baker::track
