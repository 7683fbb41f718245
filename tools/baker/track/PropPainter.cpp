/*
 * Props are turned, scaled and blended into the diorama's colour, shade and height planes, pixel
 * by pixel. Each pixel looks back into the model through the inverse turn and scale, and the
 * model's slope is turned forward before it is lit. Models are built on first use and shared by
 * placements of the same name, paint and size step. Order matters: heights left by earlier props
 * decide what later ones cover and where their shadows fall.
 */
#include "baker/track/PropPainter.hpp"

#include "baker/track/Sunlight.hpp"

namespace rampiro::baker::track {
namespace {

constexpr float FAINTEST = 0.004F;

// All four corners are turned, since any of them may reach farthest at a given angle. The extra
// unit leaves room for soft edges.
Box footprint(const PropModel& model, const Placement& placement) {
    const auto [low, high] = model.bounds();
    Box box;
    for (const Vec corner : {low, high, Vec{low.x, high.y}, Vec{high.x, low.y}}) {
        box.add(placement.at + Turn(placement.angle).apply(corner * placement.scale));
    }
    return box.grown(1);
}

} // namespace

PropPainter::PropPainter(Diorama& diorama, const Path& assets)
    : _diorama(diorama), _files(catalogue(assets)) {}

// Names come from the file name alone, so equal names in different folders are an error and not a
// silent choice.
std::map<std::string, Path> PropPainter::catalogue(const Path& assets) {
    std::map<std::string, Path> files;
    for (const Path& file : listFiles(assets / FOLDER, ".svg")) {
        if (!files.emplace(file.stem().string(), file).second) {
            throw std::runtime_error("two props are called " + file.stem().string());
        }
    }
    return files;
}

void PropPainter::place(const Placement& placement) {
    const PropModel& model = modelOf(placement);
    const Box box = footprint(model, placement);
    const Turn turn(placement.angle);
    const float foot = placement.base.value_or(Diorama::at(_diorama.ground, placement.at));
    // The shadow goes first, so that the loop below can clear it again where the prop itself
    // covers the ground.
    if (model.hangingHeight() > 0 && placement.sunk == 0) {
        dropShadow(model, placement, box);
    }
    Diorama::forEachPixel(box, [&](int x, int y, Vec p) {
        PropModel::Texel texel = model.at(turn.undo(p - placement.at) * (1 / placement.scale));
        float share = texel.alpha;
        // Leaving out faint texels also keeps the division by `share` below from blowing up.
        if (share < FAINTEST || (_diorama.paved(x, y) != 0 && !placement.overRoad)) {
            return;
        }
        texel = texel * (1 / share);
        Color& color = _diorama.color(x, y);
        // The slope needs no scaling, because height and width grow by the same factor.
        const Color lit =
            Sunlight::onSlope(texel.color * placement.tint, turn.apply(texel.slope), texel.gloss);
        // A prop sunk by 0.6 blends at 0.4 of its share and takes on the water's colour. It leaves
        // heights, shade and taken room alone.
        if (placement.sunk > 0) {
            color = mix(color, lit * mix(WHITE, color * 1.5F, placement.sunk), share * (1 - placement.sunk));
            return;
        }
        // Without a given base, the prop follows ground that rises above its foot but does not
        // sink where the ground falls away.
        const float base = placement.base ? foot : std::max(foot, _diorama.ground(x, y));
        const float top = base + texel.height * placement.scale;
        // What is dug into the ground, like a crater, shows as if it lay on it.
        share *= ramp(-1.2F, -0.2F, std::max(top, base) - _diorama.top(x, y));
        color = mix(color, lit, share);
        _diorama.shade(x, y) *= 1 - share * std::max(texel.hanging, ramp(10, 20, top - base));
        // Heights are not blended: a pixel takes the prop's height once the prop covers more than
        // half of it.
        if (share > 0.5F) {
            _diorama.top(x, y) = top;
            // Under a hanging part the solid height counts only what stands there, such as a trunk
            // below a crown.
            _diorama.solid(x, y) = texel.hanging > 0.5F
                                       ? std::max(_diorama.solid(x, y), base + texel.solid * placement.scale)
                                       : top;
            _taken(x, y) = 1;
        }
    });
}

float PropPainter::radiusOf(const Placement& placement) {
    return modelOf(placement).radius() * placement.scale;
}

void PropPainter::reserve(const Box& box) {
    Diorama::forEachPixel(box, [&](int x, int y, Vec) { _taken(x, y) = 1; });
}

const PropModel& PropPainter::modelOf(const Placement& placement) {
    if (!_files.contains(placement.name)) {
        throw std::runtime_error("there is no prop called \"" + placement.name + "\"");
    }
    // A model serves the sizes within half an octave below its own, so a grove needs only a few.
    const int halfOctaves = static_cast<int>(std::ceil(2 * std::log2(placement.scale * 1.1F)));
    // Scales 1 and 1.2 both give 1 half octave, and so share a model at 1.41 times the diorama's
    // density.
    const float density = Diorama::DENSITY * std::exp2(static_cast<float>(halfOctaves) / 2);
    // The model is built only if the key is new. References into a map stay valid as others are
    // added, so callers may hold on to the result.
    return _models
        .try_emplace({placement.name, placement.paint, halfOctaves}, _files.at(placement.name),
                     placement.paint, density)
        .first->second;
}

// The shadow is the hanging share of the model, moved by an offset that grows with the height it
// hangs at.
void PropPainter::dropShadow(const PropModel& model, const Placement& placement, const Box& box) {
    // Four samples just under one unit away are averaged to soften the edge; the box below grows
    // by one unit to hold them.
    constexpr Vec TAPS[] = {{0.9F, 0.3F}, {-0.3F, 0.9F}, {-0.9F, -0.3F}, {0.3F, -0.9F}};
    const Turn turn(placement.angle);
    const Vec offset = Sunlight::SHADOW_OFFSET * (model.hangingHeight() * placement.scale);
    const float height = Diorama::at(_diorama.ground, placement.at) + model.hangingHeight() * placement.scale;
    Diorama::forEachPixel(Box{box.low + offset, box.high + offset}.grown(1), [&](int x, int y, Vec p) {
        float shade = 0;
        for (const Vec tap : TAPS) {
            shade += model.at(turn.undo(p + tap - offset - placement.at) * (1 / placement.scale)).hanging /
                     std::size(TAPS);
        }
        // What reaches up to the hanging height or above receives no shadow.
        if (_diorama.top(x, y) < height) {
            // Taking the larger value keeps overlapping shadows from adding up.
            _diorama.shade(x, y) = std::max(_diorama.shade(x, y), shade);
        }
    });
}

} // namespace rampiro::baker::track
