#include "baker/track/TerrainPainter.hpp"

#include "baker/track/Dice.hpp"
#include "baker/track/Material.hpp"
#include "baker/track/Noise.hpp"
#include "baker/track/Region.hpp"
#include "baker/track/Sunlight.hpp"

namespace rampiro::baker::track {
namespace {

constexpr float WATER_LEVEL = -4;
constexpr float BANK_WIDTH = 7;
constexpr float CUTTING_MARGIN = 7; // between the road and the foot of a hill

const Material* materialOf(const Element& element, const char* attribute) {
    const Material* material = Material::find(element.text(attribute));
    if (material == nullptr && element.has(attribute)) {
        element.fail("there is no material called \"" + element.text(attribute) + "\"");
    }
    return material;
}

/// The foam at the water's edge, and of the breakers that roll in from `surf` units out.
float foamAt(Vec p, float depth, float surf) {
    const float froth = noise::fractal(p, 7);
    float foam = 0.75F * ramp(1.9F, 0.7F, depth + 1.3F * froth);
    if (depth < surf) {
        constexpr float BREAKERS = 2.6F;
        const float behindCrest =
            fraction(depth / surf * BREAKERS + 0.28F * noise::smooth(p, 70) * ramp(0, 20, depth));
        const float lace = ramp(0.2F, 0, noise::cell(noise::warp(p, 6, 1.6F), 6.5F).border);
        const float crest = ramp(0.3F, 0.08F, behindCrest + 0.16F * froth);
        const float wash = std::max(crest, 0.75F * lace * ramp(0.8F, 0.15F, behindCrest + 0.2F * froth));
        const float strength = ramp(0.25F, 0.75F, 1.25F - depth / surf + 0.6F * noise::smooth(p, 55));
        foam =
            std::max(foam, wash * ramp(0, 0.035F, behindCrest) * strength * ramp(surf, surf * 0.8F, depth));
    }
    return foam;
}

} // namespace

struct TerrainPainter::Area {
    explicit Area(const Element& element)
        : material(materialOf(element, "material")), rim(materialOf(element, "rim")),
          side(materialOf(element, "side")), tint(element.color("tint", WHITE)),
          grainTurn(element.number("angle")),
          rough(element.number("rough", element.flag("sharp") || element.has("size") ? 0 : 6)),
          feather(element.number("feather", rough > 0 ? 3 : 0)), opacity(element.number("opacity", 1)),
          patchy(element.number("patchy")), rimWidth(element.number("rimWidth", 9)),
          height(element.number("height")), slope(element.number("slope", side != nullptr ? 20 : 60)),
          shallows(element.number("shallows", 36)), surf(element.number("surf")) {}

    const Material* material;
    const Material* rim;
    const Material* side;
    Color tint;
    Turn grainTurn;
    float rough;
    float feather;
    float opacity;
    float patchy;
    float rimWidth;
    float height;
    float slope;
    float shallows;
    float surf;
};

void TerrainPainter::paint(const Element& scenery) {
    Dice dice(scenery.text("name"));
    _shift = {dice.between(0, 3000), dice.between(0, 3000)};
    const Material* ground = materialOf(scenery, "ground");
    if (ground == nullptr || ground->liquid) {
        scenery.fail("the ground must be a dry material");
    }
    const Area everywhere(scenery);
    Diorama::forEachPixel(Diorama::WHOLE,
                          [&](int x, int y, Vec p) { spread(*ground, everywhere, x, y, p, 1); });
    for (const Element& element : scenery.children()) {
        if (element.tag() == "area") {
            paintArea(element);
        }
    }
    shadeSlopes();
}

void TerrainPainter::paintArea(const Element& element) {
    const Area area(element);
    const float reach = 1.5F * (area.rough + area.feather + area.rimWidth) + BANK_WIDTH;
    const Region region(element, _site, reach);
    Diorama::forEachPixel(region.bounds(), [&](int x, int y, Vec p) {
        float depth = region.depthAt(p);
        if (depth < -reach) {
            return;
        }
        depth += area.rough * noise::fractal(p + _shift, 20 + 5 * area.rough);
        if (area.patchy > 0) {
            const float blotch = noise::fractal(p - _shift + Vec{area.patchy * 9000, 0}, 120);
            depth = std::min(depth, 50 * (blotch + 1 - 2 * area.patchy));
        }
        if (area.rim != nullptr && depth < area.feather + area.shallows) {
            const float width = area.rimWidth * (1 + 0.55F * noise::fractal(p, 45));
            spread(*area.rim, area, x, y, p, ramp(-2, 2, depth + width + 2.5F * noise::smooth(p, 2)));
        }
        if (area.height != 0) {
            paintRelief(area, x, y, p, depth);
        } else if (area.material != nullptr && area.material->liquid) {
            paintLiquid(area, x, y, p, depth);
        } else {
            paintLand(area, x, y, p, depth);
        }
    });
}

void TerrainPainter::paintLand(const Area& area, int x, int y, Vec p, float depth) {
    if (area.material != nullptr) {
        // A feathered edge breaks up into specks, as one ground does where it meets another.
        const float frayed = depth + 0.8F * area.feather * noise::fractal(p, 5);
        spread(*area.material, area, x, y, p,
               area.opacity * ramp(-area.feather - 0.3F, area.feather + 0.3F, frayed));
    }
}

void TerrainPainter::paintRelief(const Area& area, int x, int y, Vec p, float depth) {
    if (area.height > 0) {
        depth = std::min(depth, _site.toOpenRoad(p) - CUTTING_MARGIN);
    }
    if (area.side == nullptr) {
        _diorama.ground(x, y) += area.height * ramp(0, area.slope, depth);
        paintLand(area, x, y, p, depth + CUTTING_MARGIN / 2);
        return;
    }
    constexpr float LEDGES = 3;
    const noise::Cell block = noise::cell(p + _shift, 8 + 0.5F * area.slope);
    const float jut =
        (0.3F * block.facet * ramp(0, 0.15F, block.border) - 0.25F * block.centre + 0.1F) * area.slope;
    const float climb = saturate((depth + jut * ramp(-4, 4, depth)) / area.slope);
    const float stepped = climb - 0.75F * std::sin(climb * LEDGES * 2 * PI) / (LEDGES * 2 * PI);
    _diorama.ground(x, y) += area.height * stepped;
    if (climb > 0 && (climb < 1 || area.material == nullptr)) {
        spread(*area.side, area, x, y, p, ramp(0, 0.06F, climb));
        const float altitude = area.height > 0 ? climb : 1 - climb;
        _diorama.color(x, y) =
            _diorama.color(x, y) * mix(1.0F, 0.82F + 0.26F * altitude, ramp(0, 0.06F, climb));
    }
    if (area.material != nullptr) {
        spread(*area.material, area, x, y, p, ramp(0.86F, 0.92F, climb + 0.07F * noise::smooth(p, 3)));
    }
}

void TerrainPainter::paintLiquid(const Area& area, int x, int y, Vec p, float depth) {
    Color& color = _diorama.color(x, y);
    _diorama.ground(x, y) += WATER_LEVEL * ramp(-BANK_WIDTH, 1, depth);
    color = color * (1 - 0.22F * ramp(-4 - area.surf * 0.2F, -1, depth));
    const float wet = cover(depth) * area.opacity;
    if (wet <= 0) {
        return;
    }
    const Material& liquid = *area.material;
    const Grain grain = liquid.pattern(area.grainTurn.undo(p));
    const float bed = depth / area.shallows * (1 + 0.55F * noise::fractal(p + _shift, 90));
    const float deep = 1 - std::exp(-0.8F * std::max(bed, 0.0F));
    Color water = mix(liquid.light, liquid.dark, deep * (0.93F + 0.14F * noise::fractal(p, 140))) * area.tint;
    water = mix(color * mix(WHITE, liquid.light, 0.4F), water, 0.35F + 0.65F * ramp(0, 0.6F, bed));
    water = mix(water, liquid.accent, 0.42F * grain.accent * (1 - 0.9F * deep) + 0.6F * grain.tone);
    water = mix(water, liquid.patch, foamAt(p, depth, area.surf));
    color = mix(color, water, wet);
    _bumps(x, y) = mix(_bumps(x, y), grain.bump, wet);
    _diorama.material(x, y) = &liquid;
}

void TerrainPainter::spread(const Material& material, const Area& area, int x, int y, Vec p, float share) {
    if (share <= 0) {
        return;
    }
    const Grain grain = material.pattern(area.grainTurn.undo(p) + _shift);
    const Color tint = &material == area.rim ? WHITE : area.tint;
    _diorama.color(x, y) = mix(_diorama.color(x, y), material.colorAt(p + _shift, grain) * tint, share);
    _bumps(x, y) = mix(_bumps(x, y), grain.bump, share);
    if (share > 0.5F) {
        _diorama.material(x, y) = &material;
    }
}

void TerrainPainter::shadeSlopes() {
    Diorama::forEachPixel(Diorama::WHOLE, [&](int x, int y, Vec) {
        const Vec slope = (slopeAt(_diorama.ground, x, y) + slopeAt(_bumps, x, y)) * Diorama::DENSITY;
        _diorama.color(x, y) = Sunlight::onSlope(_diorama.color(x, y), slope);
    });
    _diorama.top = _diorama.ground;
    _diorama.solid = _diorama.ground;
}

} // namespace rampiro::baker::track
