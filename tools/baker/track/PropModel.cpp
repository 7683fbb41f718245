/*
 * Each part of a drawing becomes a small height field, which is laid over the parts before it in
 * one grid of texels. The part's coverage gives the depth from its outline, its form turns depth
 * or position into height, and its skin adds tone, bumps and a frayed edge. Parts must be laid
 * from the lowest up, because each blends with what is already there. Lighting values such as
 * slope are stored and not applied.
 */
#include "baker/track/PropModel.hpp"

#include "baker/track/Noise.hpp"

#include <optional>

namespace rampiro::baker::track {
namespace {

// The order must match FORM_NAMES, since `Part` casts an index into that list to a form.
enum class Form { Box, Round, Peak, Gable, Vault, Ramp };
constexpr std::string_view FORM_NAMES[] = {"box", "round", "peak", "gable", "vault", "ramp"};

/// What a skin does to a part at one point.
struct Roughness {
    float tone = 0;
    float bump = 0;
    float nibble = 0; ///< how far it eats into the outline
};

using Skin = Roughness (*)(Vec p);

Roughness plainSkin(Vec p) {
    return {0.03F * noise::fractal(p, 7)};
}

// The same squared value darkens a leaf's edge, lowers it and bites into the outline, so that the
// three agree.
Roughness leafySkin(Vec p) {
    const noise::Cell leaf = noise::cell(p, 3.4F);
    const float edge = leaf.centre * leaf.centre;
    return {0.26F * leaf.luck - 0.07F - 0.25F * edge, -1.15F * edge + 0.9F * noise::smooth(p, 6), 4 * edge};
}

Roughness stonySkin(Vec p) {
    const noise::Cell face = noise::cell(p, 10);
    return {0.1F * noise::fractal(p, 5) + 0.08F * face.luck - 0.04F,
            4 * face.facet * ramp(0, 0.15F, face.border) + 0.3F * noise::fractal(p, 5), 0};
}

Roughness wornSkin(Vec p) {
    return {0.13F * noise::fractal(p, 9) + 0.05F * noise::smooth(p, 1), 0.22F * noise::fractal(p, 5), 0};
}

// Rows count outward from y = 0, which makes that line the ridge. At y = 5 the row is 1, shifted
// by half a tile, and the lap is 0.32; y = -5 gives the same row and lap, but the 500 gives the
// two sides different luck.
Roughness tiledSkin(Vec p) {
    constexpr Vec TILE{3.4F, 3.8F};
    const float row = std::floor(std::abs(p.y) / TILE.y);
    const float column = p.x / TILE.x + row / 2;
    const float luck = noise::smooth({std::floor(column) * 11, row * 17 + (p.y > 0 ? 500 : 0)}, 3);
    const float lap = fraction(std::abs(p.y) / TILE.y);
    return {0.1F * luck + 0.2F * lap - 0.1F + 0.07F * noise::fractal(p, 14),
            -offBeat(column, 1) * offBeat(column, 1) * 1.6F, 0};
}

// The luck jumps from rib to rib but changes slowly along one, as `y` is scaled down to 0.12.
Roughness ribbedSkin(Vec p) {
    const float luck = noise::smooth({std::floor(p.x / 3.5F) * 11, p.y * 0.12F}, 3);
    return {0.1F * luck + 0.07F * noise::fractal(p, 12) - 0.25F * ramp(0.6F, 0.1F, offBeat(p.x, 3.5F)), 0, 0};
}

Roughness strawSkin(Vec p) {
    // Scaling the point to length 16 leaves mostly its direction, so the stalks run out from the
    // origin. The lower limit avoids dividing by zero there.
    const Vec spoke = p * (16 / std::max(p.length(), 0.1F));
    const float stalk = noise::smooth(spoke + p * 0.16F, 1.1F);
    return {0.2F * stalk, 0.25F * stalk, 0.9F + 1.4F * stalk};
}

constexpr std::pair<std::string_view, Skin> SKINS[] = {
    {"plain", plainSkin}, {"leaves", leafySkin}, {"stone", stonySkin}, {"worn", wornSkin},
    {"tiles", tiledSkin}, {"ribs", ribbedSkin},  {"straw", strawSkin},
};

// Rises steeply and then levels off: 0 gives 0, 0.5 gives 0.87 and 1 gives 1. Shares outside that
// range are clamped, which keeps the root real.
float quarterCircle(float share) {
    const float rest = 1 - saturate(share);
    return std::sqrt(1 - rest * rest);
}

} // namespace

// How one element is to be shaped, read from its data attributes. If it names several forms, the
// last in FORM_NAMES order wins.
struct PropModel::Part {
    explicit Part(const Element& element)
        : gloss(element.number("data-gloss")), hangs(element.flag("data-hangs")) {
        for (std::size_t i = 0; i < std::size(FORM_NAMES); ++i) {
            if (const std::string attribute = "data-" + std::string(FORM_NAMES[i]);
                element.has(attribute.c_str())) {
                form = static_cast<Form>(i);
                heights = element.pair(attribute.c_str());
            }
        }
        const auto* found =
            std::ranges::find(SKINS, element.text("data-skin", "plain"), [](auto s) { return s.first; });
        if (found == std::end(SKINS)) {
            element.fail("there is no such skin");
        }
        skin = found->second;
    }

    /// `depth` is from the outline; `inward` is that as a share of the deepest; `down` runs 0 to 1, top to
    /// bottom.
    float heightAt(float depth, float inward, float down) const {
        // A box is flat but for its rounded rim, in drawing units: 0.9 lower at the outline, 0.12
        // lower at a depth of 0.45, and level from 0.9 inward.
        constexpr float BEVEL = 0.9F;
        // 0 at the top and bottom edges and 1 halfway, so the ridge runs across: a `down` of 0.25
        // gives 0.5.
        const float fromEaves = 1 - std::abs(2 * down - 1);
        // Needs a form; `lay` does not call this for paint.
        switch (*form) {
        case Form::Round: return mix(heights.x, heights.y, quarterCircle(inward));
        case Form::Peak: return mix(heights.x, heights.y, inward);
        case Form::Gable: return mix(heights.x, heights.y, fromEaves);
        case Form::Vault: return mix(heights.x, heights.y, quarterCircle(fromEaves));
        case Form::Ramp: return mix(heights.x, heights.y, down);
        case Form::Box: break;
        }
        return heights.x - BEVEL * (1 - quarterCircle(depth / BEVEL));
    }

    std::optional<Form> form; ///< none: paint on the parts beneath
    Vec heights;              ///< at the outline and at the summit
    Skin skin = plainSkin;
    float gloss;
    bool hangs;
};

PropModel::PropModel(const Path& file, const std::string& paint, float density) : _density(density) {
    const PropDrawing drawing(file, paint);
    _bounds = drawing.viewBox();
    const Vec size = (_bounds.high - _bounds.low) * density;
    // The margin lets a patch, which has the same margin, be laid at its own `left` and `top`
    // without a shift.
    _texels = Plane<Texel>(floorToInt(size.x) + 2 * MARGIN, floorToInt(size.y) + 2 * MARGIN);
    for (const Element& element : drawing.parts()) {
        lay(Part(element), drawing.render(element, density));
    }
}

float PropModel::radius() const {
    const Vec size = _bounds.high - _bounds.low;
    return std::max(size.x, size.y) / 2;
}

void PropModel::lay(const Part& part, const PropDrawing::Patch& patch) {
    const int width = patch.alpha.width();
    const int height = patch.alpha.height();
    Plane<float> depths = depthInside(patch.alpha);
    blur(depths, 1);
    // The lower limit keeps the division by `deepest` sound for parts too thin to have any depth.
    const float deepest = std::max(depths.largest(), 0.5F);

    // All heights come before any blending, because a slope needs the neighbours on every side.
    Plane<float> heights(width, height);
    Plane<Roughness> roughness(width, height);
    for (int y = 0; y < height; ++y) {
        // Taken at the middle of a row without the margins: a part of 20 rows runs from 0.025 to
        // 0.975.
        const float down = (static_cast<float>(y - MARGIN) + 0.5F) / static_cast<float>(height - 2 * MARGIN);
        for (int x = 0; x < width; ++x) {
            const Vec texel{static_cast<float>(patch.left + x - MARGIN),
                            static_cast<float>(patch.top + y - MARGIN)};
            // Skins are sampled in the drawing's units, so their grain has the same size at every
            // density.
            roughness(x, y) = part.skin(_bounds.low + texel * (1 / _density));
            heights(x, y) =
                roughness(x, y).bump +
                (part.form ? part.heightAt(depths(x, y) / _density, depths(x, y) / deepest, down) : 0);
        }
    }

    // The rendered image may be one pixel larger than the grid without its margins, so a patch can
    // stick out at the right or bottom.
    for (int y = 0; y < std::min(height, _texels.height() - patch.top); ++y) {
        for (int x = 0; x < std::min(width, _texels.width() - patch.left); ++x) {
            const Roughness& rough = roughness(x, y);
            // A nibble of 0.5 at density 4 eats 2 texels: depth 2 is kept whole, 1.5 by half, and
            // 1 not at all.
            const float kept = rough.nibble > 0 ? saturate(depths(x, y) - rough.nibble * _density + 1) : 1;
            Texel& below = _texels(patch.left + x, patch.top + y);
            // Starts from what lies below, with its alpha divided out, so that paint keeps the
            // slope and heights of the part beneath it.
            Texel laid = below.alpha > 0 ? below * (1 / below.alpha) : Texel{.alpha = 1};
            laid.color = patch.color(x, y) * (1 + rough.tone);
            if (part.form) {
                // Turns a rise per texel into a rise per unit, which does not depend on the
                // density.
                laid.slope = slopeAt(heights, x, y) * _density;
                laid.height = heights(x, y);
                // A hanging part leaves the standing height beneath it as it was.
                laid.solid = part.hangs ? laid.solid : laid.height;
                laid.hanging = part.hangs ? 1 : 0;
            }
            laid.gloss = part.form ? part.gloss : std::max(laid.gloss, part.gloss);
            // `laid` has alpha 1, so this one mix both weights its values by coverage and fades
            // the old ones.
            below = mix(below, laid, patch.alpha(x, y) * kept);
        }
    }
    _hangingHeight = part.hangs ? std::max(_hangingHeight, part.heights.x) : _hangingHeight;
}

} // namespace rampiro::baker::track
