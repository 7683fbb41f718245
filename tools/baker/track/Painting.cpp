/*
 * Runs the painters over one diorama and cuts the finished pictures out of it. Ground, road and
 * decoration come first, then sunlight and atmosphere, and only then are pixels copied, so an
 * overlay matches the picture beneath it exactly in colour. Bridge decks are cut with a hard edge,
 * tunnel roofs with an opacity that varies from place to place.
 */
#include "baker/track/Painting.hpp"

#include "baker/track/Atmosphere.hpp"
#include "baker/track/Decorator.hpp"
#include "baker/track/Overpass.hpp"
#include "baker/track/RoadPainter.hpp"
#include "baker/track/Sunlight.hpp"
#include "baker/track/TerrainPainter.hpp"

namespace rampiro::baker::track {
namespace {

constexpr std::string_view TAGS[] = {"area", "road", "prop", "row", "scatter", "mist", "glow"};
constexpr float ROOF_OPACITY = 0.56F; // the player can still follow the car

// Packs alpha, red, green and blue from the top byte down, with the colours multiplied by alpha:
// pure red at 0.5 becomes 0x80800000. Alpha is not clamped here, so it must lie between 0 and 1.
std::uint32_t toPixel(Color color, float alpha) {
    const auto level = [&](float value) {
        return static_cast<std::uint32_t>(std::lround(saturate(value) * alpha * 255));
    };
    return level(1) << 24 | level(color.r) << 16 | level(color.g) << 8 | level(color.b);
}

/// The part of the diorama within a box of whole units, as opaque as `alphaAt(x, y, place)` says.
template <typename Alpha>
Image photograph(const Diorama& diorama, const Box& box, Alpha alphaAt) {
    const Vec corner = box.low * Diorama::DENSITY;
    const Vec size = (box.high - box.low) * Diorama::DENSITY;
    const int width = floorToInt(size.x);
    Image image(width, floorToInt(size.y));
    const std::span pixels = image.pixels();
    // forEachPixel() includes the pixel at the upper edge, which would fall outside the image.
    // Shrinking the box avoids that: from 4 to 10 units it visits pixels 8 to 19, the 12 that fit.
    Diorama::forEachPixel(box.grown(-0.1F), [&](int x, int y, Vec p) {
        pixels[(y - floorToInt(corner.y)) * width + x - floorToInt(corner.x)] =
            toPixel(diorama.color(x, y), alphaAt(x, y, p));
    });
    return image;
}

// Works in two passes: the first finds the box around the visible pixels, the second copies it. If
// nothing is visible, no overlay is added.
template <typename Alpha>
void cutOverlay(const Diorama& diorama, const Box& within, Alpha alphaAt,
                std::vector<Painting::Overlay>& overlays) {
    Box box;
    Diorama::forEachPixel(within, [&](int x, int y, Vec p) {
        if (alphaAt(x, y, p) > 0) {
            // Rounds outwards to whole units, as photograph() needs. Pixel centres end in .25 or
            // .75, so even a single pixel gives a box one unit wide.
            box.add({std::floor(p.x), std::floor(p.y)});
            box.add({std::ceil(p.x), std::ceil(p.y)});
        }
    });
    if (!box.empty()) {
        overlays.push_back({photograph(diorama, box, alphaAt), box.low});
    }
}

/// A tunnel's roof, and whatever else stands over a covered stretch.
void cutCover(const Diorama& diorama, const Site& site, const Road::Run& covered, float roofOpacity,
              std::vector<Painting::Overlay>& overlays) {
    constexpr float HEADROOM = 8;
    // The first brick decides for the whole run, which must not be empty.
    const bool roofed = site.isRoofed(*covered.front());
    const auto alphaAt = [&](int x, int y, Vec p) {
        const float away = distanceTo(covered, p);
        const bool overhead = diorama.top(x, y) > HEADROOM || (roofed && away < site.toOpenRoad(p));
        if (!overhead || away > Overpass::CAR_OVERHANG) {
            return 0.0F;
        }
        // A roof is opaque up to 14 units from the open road and fades to roofOpacity by 34;
        // things over an unroofed stretch stay opaque.
        return roofed ? mix(1.0F, roofOpacity, ramp(14, 34, site.toOpenRoad(p))) : 1;
    };
    cutOverlay(diorama, boundsOf(covered).grown(Overpass::CAR_OVERHANG), alphaAt, overlays);
}

} // namespace

Painting Painting::paint(const Road& road, const Element& scenery, const Path& assets) {
    // Unknown tags are refused before any painting starts.
    for (const Element& element : scenery.children()) {
        if (std::ranges::count(TAGS, element.tag()) == 0) {
            element.fail("scenery has no such element");
        }
    }
    const Site site(road, scenery);
    Diorama diorama;
    TerrainPainter(diorama, site).paint(scenery);
    RoadPainter(diorama, site, scenery.child("road")).paint();
    Decorator(diorama, site, assets).decorate(scenery);
    // Shadows follow from the heights, so this has to come after everything that sets them.
    Sunlight{scenery.color("sun", Sunlight().sun), scenery.color("shade", Sunlight().shade)}.shineOn(diorama);
    paintAtmosphere(diorama, site, scenery);

    Painting painting{photograph(diorama, Diorama::WHOLE, [](int, int, Vec) { return 1.0F; })};
    for (const Overpass& overpass : Overpass::allOf(road)) {
        cutOverlay(
            diorama, overpass.bounds(), [&](int, int, Vec p) { return overpass.hides(p) ? 1.0F : 0.0F; },
            painting.overlays);
    }
    for (const Road::Run& covered : road.runs(Brick::Level::Covered)) {
        cutCover(diorama, site, covered, scenery.number("roofs", ROOF_OPACITY), painting.overlays);
    }
    return painting;
}

} // namespace rampiro::baker::track
