/*
 * Bakes gradient noise and a cell mosaic into square tiles that repeat without a seam, then
 * answers queries by blending the four nearest texels. Lattice points draw their random values
 * from a seed made of their wrapped position, so opposite edges of a tile agree. The public
 * functions build their tile on the first call and afterwards just scale the point and read.
 */
#include "baker/track/Noise.hpp"

#include "baker/track/Dice.hpp"
#include "baker/track/Plane.hpp"

namespace rampiro::baker::track::noise {
namespace {

// Must stay a power of two, as must the feature sizes: diceAt() and read() wrap with bit masks.
constexpr int TILE = 1024;
constexpr int SMOOTH_FEATURE = 32; // texels
constexpr int FRACTAL_FEATURE = 64;
constexpr int CELL_FEATURE = 32;

// Wraps the lattice position to the tile: with a feature of 64 there are 16 columns, so column 16
// becomes 0 and -1 becomes 15. Adding the feature gives octaves different seeds.
Dice diceAt(int column, int row, int feature) {
    const int last = TILE / feature - 1;
    return Dice(static_cast<std::uint32_t>((column & last) * 7919 + (row & last) * 1299709 + feature));
}

Vec texelInFeatures(int x, int y, int feature) {
    return Vec{static_cast<float>(x), static_cast<float>(y)} * (1.0F / static_cast<float>(feature));
}

void addOctave(Plane<float>& tile, int feature, float strength) {
    const int count = TILE / feature;
    // The extra row and column repeat the first ones through diceAt(), which closes the seam.
    Plane<Vec> gradients(count + 1, count + 1);
    for (int row = 0; row <= count; ++row) {
        for (int column = 0; column <= count; ++column) {
            gradients(column, row) = Turn(diceAt(column, row, feature).between(0, 360)).apply({strength, 0});
        }
    }
    // The slope and curvature of this curve are 0 at both ends, so no creases show along the
    // lattice lines.
    const auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    for (int y = 0; y < TILE; ++y) {
        for (int x = 0; x < TILE; ++x) {
            const Vec in = texelInFeatures(x % feature, y % feature, feature);
            const auto corner = [&](int right, int down) {
                return gradients(x / feature + right, y / feature + down)
                    .dot(in - texelInFeatures(right, down, 1));
            };
            tile(x, y) += mix(mix(corner(0, 0), corner(1, 0), fade(in.x)),
                              mix(corner(0, 1), corner(1, 1), fade(in.x)), fade(in.y));
        }
    }
}

// Halves the feature and roughly halves the strength per octave: 64, 32, 16, 8 and 4 texels at
// 1.6, 0.83, 0.43, 0.22 and 0.12 for five octaves.
Plane<float> makeTile(int feature, int octaves) {
    Plane<float> tile(TILE, TILE);
    float strength = 1.6F;
    for (int octave = 0; octave < octaves; ++octave, strength *= 0.52F) {
        addOctave(tile, feature >> octave, strength);
    }
    return tile;
}

Cell findCell(Vec p) {
    struct Site {
        Vec at;
        Vec tilt;
        float luck;
    };
    Site sites[9];
    const Site* own = sites;
    for (int i = 0; i < 9; ++i) {
        const int column = floorToInt(p.x) + i % 3 - 1;
        const int row = floorToInt(p.y) + i / 3 - 1;
        Dice dice = diceAt(column, row, CELL_FEATURE);
        // Braces evaluate from left to right, which fixes the order of the draws. Sites keep 0.1
        // away from the edges of their square, so two of them are at least 0.2 apart and the
        // division below is never by zero.
        sites[i] = {texelInFeatures(column, row, 1) + Vec{dice.between(0.1F, 0.9F), dice.between(0.1F, 0.9F)},
                    {dice.between(-1, 1), dice.between(-1, 1)},
                    dice.between(0, 1)};
        if ((sites[i].at - p).length() < (own->at - p).length()) {
            own = &sites[i];
        }
    }
    float border = 1;
    for (const Site& site : sites) {
        if (&site != own) {
            const Vec apart = site.at - own->at;
            // Distance to the line halfway between two sites: with sites at 0 and 1 on an axis and
            // p at 0.3, it is 0.2.
            border = std::min(border, (mix(own->at, site.at, 0.5F) - p).dot(apart) / apart.length());
        }
    }
    return {(p - own->at).length(), border, (p - own->at).dot(own->tilt), own->luck};
}

Plane<Cell> makeCellTile() {
    Plane<Cell> tile(TILE, TILE);
    for (int y = 0; y < TILE; ++y) {
        for (int x = 0; x < TILE; ++x) {
            tile(x, y) = findCell(texelInFeatures(x, y, CELL_FEATURE));
        }
    }
    return tile;
}

float blend(float from, float to, float share) {
    return mix(from, to, share);
}

// Luck is taken from the nearer texel, since a blend would invent a value that belongs to neither
// cell.
Cell blend(const Cell& from, const Cell& to, float share) {
    return {mix(from.centre, to.centre, share), mix(from.border, to.border, share),
            mix(from.facet, to.facet, share), share < 0.5F ? from.luck : to.luck};
}

template <typename T>
T read(const Plane<T>& tile, Vec p, float texelsPerUnit) {
    // Tiles are read askew, so that neither their lattice nor their repeats line up with the picture.
    const Vec at = Vec{p.x * 0.857F - p.y * 0.515F, p.x * 0.515F + p.y * 0.857F} * texelsPerUnit;
    const int x = floorToInt(at.x);
    const int y = floorToInt(at.y);
    const auto texel = [&](int right, int down) {
        // The mask also wraps negative positions: -1 becomes 1023.
        return tile((x + right) & (TILE - 1), (y + down) & (TILE - 1));
    };
    const float across = at.x - static_cast<float>(x);
    return blend(blend(texel(0, 0), texel(1, 0), across), blend(texel(0, 1), texel(1, 1), across),
                 at.y - static_cast<float>(y));
}

} // namespace

float smooth(Vec p, float size) {
    static const Plane<float> tile = makeTile(SMOOTH_FEATURE, 1);
    return read(tile, p, SMOOTH_FEATURE / size);
}

float fractal(Vec p, float size) {
    static const Plane<float> tile = makeTile(FRACTAL_FEATURE, 5);
    return read(tile, p, FRACTAL_FEATURE / size);
}

Vec warp(Vec p, float size, float reach) {
    // The second read is turned and shifted. With the same value for both axes, points would move
    // along one diagonal only.
    return p + Vec{smooth(p, size), smooth({p.y + 311, -p.x}, size)} * reach;
}

Cell cell(Vec p, float size) {
    static const Plane<Cell> tile = makeCellTile();
    return read(tile, p, CELL_FEATURE / size);
}

} // namespace rampiro::baker::track::noise
