/*
 * Gives every pixel of the diorama its colour, height and material, from the bottom layer up. The
 * bare ground covers the whole picture, then the areas follow in document order, each working on
 * the colours and heights that earlier ones left. For each pixel an area has a depth, negative
 * outside its edge and growing inward, and the land, relief and liquid painters all work from that
 * number. Heights add up in the shared ground map, so the sunlight on slopes has to wait until the
 * last area is done.
 */
#include "baker/track/TerrainPainter.hpp"

#include "baker/track/Dice.hpp"
#include "baker/track/Noise.hpp"
#include "baker/track/Region.hpp"
#include "baker/track/Sunlight.hpp"

#include <optional>

namespace rampiro::baker::track {
namespace {

constexpr float WATER_LEVEL = -4;
// The ground starts to sink this far outside the water's edge, so the reach of an area has to
// include it.
constexpr float BANK_WIDTH = 7;
constexpr float CUTTING_MARGIN = 7; // between the road and the foot of a hill

/// None when the element lacks the attribute.
std::optional<Coat> coatOf(const Element& element, const char* attribute, Vec shift, Color tint) {
    if (!element.has(attribute)) {
        return std::nullopt;
    }
    const Material* material = Material::find(element.text(attribute));
    // The material is dereferenced right after this check, so fail() has to leave the function.
    if (material == nullptr) {
        element.fail("there is no material called \"" + element.text(attribute) + "\"");
    }
    return Coat(*material, Turn(element.number("angle")), shift, tint);
}

/// The foam at the water's edge, and of the breakers that roll in from `surf` units out.
float foamAt(Vec p, float depth, float surf) {
    const float froth = noise::fractal(p, 7);
    float foam = 0.75F * ramp(1.9F, 0.7F, depth + 1.3F * froth);
    if (depth < surf) {
        constexpr float BREAKERS = 2.6F;
        // Counts 0 to 1 from one crest to the next, with 2.6 waves across the surf. With surf 26
        // and no noise, depth 10 gives 0, a crest, and depth 15 gives 0.5. The noise fades out
        // towards the shore, so the last waves run parallel to it.
        const float behindCrest =
            fraction(depth / surf * BREAKERS + 0.28F * noise::smooth(p, 70) * ramp(0, 20, depth));
        const float lace = ramp(0.2F, 0, noise::cell(noise::warp(p, 6, 1.6F), 6.5F).border);
        const float crest = ramp(0.3F, 0.08F, behindCrest + 0.16F * froth);
        const float wash = std::max(crest, 0.75F * lace * ramp(0.8F, 0.15F, behindCrest + 0.2F * froth));
        const float strength = ramp(0.25F, 0.75F, 1.25F - depth / surf + 0.6F * noise::smooth(p, 55));
        // The fraction jumps from 1 back to 0 at a crest; the narrow ramp softens that edge. The
        // last ramp fades the foam over the outer fifth of the surf, so that it does not stop at a
        // line.
        foam =
            std::max(foam, wash * ramp(0, 0.035F, behindCrest) * strength * ramp(surf, surf * 0.8F, depth));
    }
    return foam;
}

} // namespace

// The attributes of one <area>, with defaults that depend on each other. Members are initialised
// in the order of their declaration, so `rough` must stay above `feather`, and `side` above
// `slope`.
struct TerrainPainter::Area {
    Area(const Element& element, Vec shift)
        : material(coatOf(element, "material", shift, element.color("tint", WHITE))),
          rim(coatOf(element, "rim", shift, WHITE)),
          side(coatOf(element, "side", shift, element.color("tint", WHITE))),
          rough(element.number("rough", element.flag("sharp") || element.has("size") ? 0 : 6)),
          feather(element.number("feather", rough > 0 ? 3 : 0)), opacity(element.number("opacity", 1)),
          patchy(element.number("patchy")), rimWidth(element.number("rimWidth", 9)),
          height(element.number("height")), slope(element.number("slope", side ? 20 : 60)),
          shallows(element.number("shallows", 36)), surf(element.number("surf")) {}

    std::optional<Coat> material;
    std::optional<Coat> rim;
    std::optional<Coat> side;
    float rough;
    float feather;
    float opacity;
    // 0 switches the blotches off; larger values cut more away. At 0.25 a blotch value of -0.6
    // gives 50 * (-0.6 + 0.5) = -5, which is outside the area.
    float patchy;
    float rimWidth;
    float height;
    // How far inside the edge the relief reaches its full height.
    float slope;
    float shallows;
    float surf;
};

void TerrainPainter::paint(const Element& scenery) {
    Dice dice(scenery.text("name"));
    // Braces evaluate from left to right, so x takes the first roll and y the second. Swapping or
    // adding rolls before this moves the noise of every track.
    _shift = {dice.between(0, 3000), dice.between(0, 3000)};
    std::optional<Coat> ground = coatOf(scenery, "ground", _shift, scenery.color("tint", WHITE));
    if (!ground || ground->material().liquid) {
        scenery.fail("the ground must be a dry material");
    }

    // A share of 1 replaces colour and material everywhere, so the areas have something defined to
    // blend with.
    Diorama::forEachPixel(Diorama::WHOLE, [&](int x, int y, Vec p) { spread(*ground, x, y, p, 1); });
    for (const Element& element : scenery.children()) {
        if (element.tag() == "area") {
            paintArea(element);
        }
    }
    shadeSlopes();
}

void TerrainPainter::paintArea(const Element& element) {
    Area area(element, _shift);
    // The farthest distance outside the edge at which an area still changes a pixel. Defaults
    // without surf give 1.5 * (6 + 3 + 9) + 7 = 34. Too small a value would cut rims and banks
    // off.
    const float reach = 1.5F * (area.rough + area.feather + area.rimWidth) + BANK_WIDTH + area.surf / 2;
    const Region region(element, _site, reach);
    Diorama::forEachPixel(region.bounds(), [&](int x, int y, Vec p) {
        float depth = region.depthAt(p);
        if (depth < -reach) {
            return;
        }
        depth += area.rough * noise::fractal(p + _shift, 20 + 5 * area.rough);
        if (area.patchy > 0) {
            const float blotch = noise::fractal(p - _shift + Vec{area.patchy * 9000, 0}, 120);
            // min() can only take land away, so blotches never spread beyond the area's own edge.
            depth = std::min(depth, 50 * (blotch + 1 - 2 * area.patchy));
        }
        // The rim goes on before the material, which then covers its inner part. It continues
        // under the shallows because shallow liquid lets the colour beneath show through.
        if (area.rim && depth < area.feather + area.shallows) {
            const float width = area.rimWidth * (1 + 0.55F * noise::fractal(p, 45));
            spread(*area.rim, x, y, p, ramp(-2, 2, depth + width + 2.5F * noise::smooth(p, 2)));
        }
        // Height wins: an area that has one is painted as relief even if its material is liquid.
        if (area.height != 0) {
            paintRelief(area, x, y, p, depth);
        } else if (area.material && area.material->material().liquid) {
            paintLiquid(area, x, y, p, depth);
        } else {
            paintLand(area, x, y, p, depth);
        }
    });
}

void TerrainPainter::paintLand(Area& area, int x, int y, Vec p, float depth) {
    if (area.material) {
        // A feathered edge breaks up into specks, as one ground does where it meets another.
        const float frayed = depth + 0.8F * area.feather * noise::fractal(p, 5);
        // The extra 0.3 keeps the ramp from dividing by zero when the feather is 0, and leaves a
        // sharp edge a little smoothing.
        spread(*area.material, x, y, p,
               area.opacity * ramp(-area.feather - 0.3F, area.feather + 0.3F, frayed));
    }
}

void TerrainPainter::paintRelief(Area& area, int x, int y, Vec p, float depth) {
    if (area.height > 0) {
        // Holds hills back from the open road: 7 units away from it the depth is 0, so the climb
        // starts there. Pits are not held back.
        depth = std::min(depth, _site.toOpenRoad(p) - CUTTING_MARGIN);
    }
    if (!area.side) {
        _diorama.ground(x, y) += area.height * ramp(0, area.slope, depth);
        paintLand(area, x, y, p, depth + CUTTING_MARGIN / 2);
        return;
    }
    constexpr float LEDGES = 3;
    const noise::Cell block = noise::cell(p + _shift, 8 + 0.5F * area.slope);
    const float jut =
        (0.3F * block.facet * ramp(0, 0.15F, block.border) - 0.25F * block.centre + 0.1F) * area.slope;
    // 0 at the foot and 1 at full height. The jut of the blocks fades to nothing 4 units outside
    // the edge, so that they do not lift the ground around the cliff.
    const float climb = saturate((depth + jut * ramp(-4, 4, depth)) / area.slope);
    // The sine flattens the climb into ledges at 0, 1/3, 2/3 and 1, where the gradient is 0.25; in
    // between it rises to 1.75. It stays positive, so the cliff never dips, and both ends keep
    // their height.
    const float stepped = climb - 0.75F * std::sin(climb * LEDGES * 2 * PI) / (LEDGES * 2 * PI);
    _diorama.ground(x, y) += area.height * stepped;
    if (climb > 0 && (climb < 1 || !area.material)) {
        spread(*area.side, x, y, p, ramp(0, 0.06F, climb));
        // In a pit the edge is the high side, so the climb is turned round to keep the bottom dark
        // and the top bright.
        const float altitude = area.height > 0 ? climb : 1 - climb;
        _diorama.color(x, y) =
            _diorama.color(x, y) * mix(1.0F, 0.92F + 0.42F * altitude * altitude, ramp(0, 0.06F, climb));
    }
    if (area.material) {
        spread(*area.material, x, y, p, ramp(0.86F, 0.92F, climb + 0.07F * noise::smooth(p, 3)));
    }
}

void TerrainPainter::paintLiquid(Area& area, int x, int y, Vec p, float depth) {
    Color& color = _diorama.color(x, y);
    // The bank sinks and the damp ground darkens outside the water too, so both steps must come
    // before the return for dry pixels.
    _diorama.ground(x, y) += WATER_LEVEL * area.opacity * ramp(-BANK_WIDTH - area.surf / 2, 1, depth);
    color = color * (1 - 0.18F * area.opacity * ramp(-4 - area.surf * 0.2F, -1, depth));
    const float wet = cover(depth) * area.opacity;
    if (wet <= 0) {
        return;
    }
    const Material& liquid = area.material->material();
    const auto [grain, slope] = area.material->sample(x, y, p);
    const float bed = depth / area.shallows * (1 + 0.55F * noise::fractal(p + _shift, 90));
    // Depth as a share of the shallows sets the colour: 18 of 36 without noise gives 1 -
    // exp(-0.4), about 0.33 of the way to dark. max() keeps it from going below 0 at the edge.
    const float deep = 1 - std::exp(-0.8F * std::max(bed, 0.0F));
    Color water = mix(liquid.light, liquid.dark, deep * (0.93F + 0.14F * noise::fractal(p, 140))) *
                  area.material->tint();
    water = mix(color * mix(WHITE, liquid.light, 0.4F), water, 0.35F + 0.65F * ramp(0, 0.6F, bed));
    water = mix(water, liquid.accent, 0.42F * grain.accent * (1 - deep) + 0.6F * grain.tone);
    // Ripples are lit here because shadeSlopes() sees only the ground's heights. The foam comes
    // after, so that ripples do not shade it.
    water = mix(Sunlight::onSlope(water, slope), liquid.patch, foamAt(p, depth, area.surf));
    color = mix(color, water, wet);

    _diorama.material(x, y) = &liquid;
}

void TerrainPainter::spread(Coat& coat, int x, int y, Vec p, float share) {
    if (share > 0) {
        _diorama.color(x, y) = mix(_diorama.color(x, y), coat.colorAt(x, y, p), share);
    }
    // The material belongs to whichever layer covers more than half of the pixel. The diorama gets
    // a pointer, so the material must outlive the area's coat.
    if (share > 0.5F) {
        _diorama.material(x, y) = &coat.material();
    }
}

void TerrainPainter::shadeSlopes() {
    // A cliff that faces away also lies in its own shadow; at full steepness it would turn black.
    constexpr float SOFTENING = 0.55F;
    // Brightens slopes that fall to the bottom right, away from the sun, by up to 30%.
    constexpr float SKYLIGHT = 0.3F;
    Diorama::forEachPixel(Diorama::WHOLE, [&](int x, int y, Vec) {
        const Vec slope = slopeAt(_diorama.ground, x, y) * (SOFTENING * Diorama::DENSITY);
        _diorama.color(x, y) =
            Sunlight::onSlope(_diorama.color(x, y), slope) * (1 + SKYLIGHT * ramp(0, -1, slope.x + slope.y));
    });
    // Both maps start as copies of the finished ground, so this must follow the last change of
    // height.
    _diorama.top = _diorama.ground;
    _diorama.solid = _diorama.ground;
}

} // namespace rampiro::baker::track
