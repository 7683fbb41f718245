/*
 * Computes the fine structure of the grounds: for a point, a pattern returns a change of tone, a
 * height and a share of accent colour. They are built from the same few noise functions, usually
 * with fine noise for tone and broader noise for height. Many fade their features in and out with
 * a slow noise, so that large areas do not look uniform. The functions keep no state, so a pixel
 * does not depend on its neighbours.
 */
#include "baker/track/Pattern.hpp"

#include "baker/track/Noise.hpp"

namespace rampiro::baker::track::pattern {
namespace {

using noise::cell;
using noise::fractal;
using noise::smooth;
using noise::warp;

/// Rises slowly and falls fast, like sand that the wind has pushed: 0 to 1, once for each whole `phase`.
float windRidge(float phase) {
    // The climb takes 68 percent of a phase and the fall the remaining 32.
    constexpr float CREST = 0.68F;
    const float t = fraction(phase);
    const float height = t < CREST ? t / CREST : (1 - t) / (1 - CREST);
    // Flattens the trough but leaves the crest sharp: 0.5 becomes 0.375, while 0 and 1 stay put.
    return height * height * (2 - height);
}

/// One number from -1 to 1 for each tile of a grid.
float tileLuck(float column, float row) {
    // Flooring gives a tile one value throughout. The wide steps, more than two features of the
    // noise, keep neighbours unrelated.
    return smooth({std::floor(column) * 13.7F, std::floor(row) * 7.3F}, 3.1F);
}

} // namespace

Grain blades(Vec p) {
    const Vec swept = warp(p, 17, 3.5F);
    // Squeezing y by 0.4 draws the blades out to 2.5 times their width.
    const float blade = smooth({swept.x, swept.y * 0.4F}, 1.5F) * (0.7F + 0.45F * smooth(p, 38));
    const float tussock = fractal(p, 15);
    return {0.07F * blade + 0.04F * tussock, 0.75F * tussock + 2.6F * smooth(p, 64),
            0.55F * ramp(0.35F, 0.95F, blade + 0.4F * tussock)};
}

Grain mown(Vec p) {
    const float stripe = ramp(8, 10, offBeat(p.y, 36)) - 0.5F;
    return {0.11F * stripe + 0.07F * smooth(p, 1.1F), 0.2F * fractal(p, 9), 0};
}

Grain litter(Vec p) {
    const noise::Cell leaf = cell(p, 3.6F);
    // The slow noise gathers leaves into drifts: at 0 a cell needs luck above 0.78 to hold one, at
    // 0.5 just 0.63.
    const float fallen =
        ramp(0.42F, 0.28F, leaf.centre) * (leaf.luck + 0.3F * smooth(p, 40) > 0.78F ? 1.0F : 0.0F);
    return {0.09F * smooth(p, 1.4F), fractal(p, 13) + 0.3F * fallen, 0.7F * fallen};
}

Grain grit(Vec p) {
    const noise::Cell stone = cell(p, 6);
    // Luck decides both presence and size: below 0.74 the radius is negative and there is no
    // pebble, and at 1 it is about 0.34 of a cell.
    const float radius = (stone.luck - 0.74F) * 1.3F;
    const float pebble = ramp(0, 0.12F, radius - stone.centre);
    return {0.05F * smooth(p, 1), 0.55F * fractal(p, 14) + 0.7F * pebble, 0.7F * pebble};
}

Grain ripples(Vec p) {
    const Vec bent = warp(p, 34, 7);
    const float ridge = windRidge((bent.x * 0.5F + bent.y) / 8) * ramp(-0.5F, 0.6F, smooth(p, 70));
    return {0.028F * smooth(p, 0.9F), 0.45F * ridge + 0.3F * fractal(p, 18) + 2 * smooth(p, 80),
            0.25F * ridge};
}

Grain dunes(Vec p) {
    const Vec bent = warp(p, 170, 62);
    const float dune = windRidge((bent.x * 0.55F + bent.y * 0.85F) / 125) * ramp(-1, 0.5F, smooth(p, 210));
    Grain grain = ripples(p);
    grain.bump += 15 * dune;
    // Replaces the accent of the ripples, whereas their height is kept and added to.
    grain.accent = 0.5F * dune;
    return grain;
}

Grain drifts(Vec p) {
    const float drift = fractal({p.x * 0.55F, p.y}, 44);
    return {0.012F * smooth(p, 1),
            1.1F * drift + 1.1F * windRidge(warp(p, 60, 26).y / 46) * ramp(-0.3F, 0.7F, smooth(p, 90)) +
                3.5F * smooth(p, 75),
            ramp(0.1F, 0.9F, drift)};
}

Grain cracks(Vec p) {
    const noise::Cell plate = cell(warp(p, 9, 1.6F), 19);
    // Where this is 0 the ground is unbroken: plate tones, raised plates and cracks all vanish
    // together.
    const float open = ramp(-0.55F, 0.35F, smooth(p, 75));
    return {(0.07F * plate.luck - 0.035F) * open + 0.025F * smooth(p, 1),
            0.6F * open * ramp(0, 0.12F, plate.border) + 0.3F * fractal(p, 14),
            open * ramp(0.05F, 0.01F, plate.border)};
}

Grain pebbles(Vec p) {
    const noise::Cell stone = cell(p, 3);
    return {0.26F * stone.luck - 0.13F, -0.8F * stone.centre * stone.centre,
            0.55F * ramp(0.13F, 0, stone.border)};
}

Grain cobbles(Vec p) {
    const noise::Cell stone = cell(p, 8);
    return {0.18F * stone.luck - 0.09F + 0.03F * smooth(p, 1), 0.7F * ramp(0, 0.22F, stone.border),
            0.8F * ramp(0.09F, 0.03F, stone.border)};
}

Grain crags(Vec p) {
    const Vec bent = warp(p, 14, 2.5F);
    const noise::Cell block = cell(bent, 27);
    const noise::Cell chip = cell(bent, 9);
    const float cleft = ramp(0.05F, 0, block.border) * ramp(-0.4F, 0.4F, smooth(p, 31));
    // Neighbouring faces tilt differently and would meet in a step, so their height fades to 0 at
    // the border.
    return {0.1F * block.luck - 0.05F + 0.045F * smooth(p, 1.2F),
            7 * block.facet * ramp(0, 0.16F, block.border) + 1.4F * chip.facet * ramp(0, 0.2F, chip.border) +
                0.9F * fractal(p, 12),
            0.7F * cleft};
}

Grain clods(Vec p) {
    const Vec churned = warp(p, 30, 9);
    const float lump = fractal(churned, 26);
    // Ruts follow the winding lines where the noise crosses 0, and end where it is 0.16 away.
    const float rut = ramp(0.16F, 0, std::abs(smooth(churned, 48)));
    // Low ground is wet, and ruts help: a lump of -0.1 in a full rut comes to -0.45, which is
    // fully wet if the slow noise is 0.
    const float wet = ramp(-0.1F, -0.4F, lump + 0.5F * smooth(p, 90) - 0.35F * rut);
    return {0.04F * smooth(p, 1.6F) * (1 - wet), 2.4F * lump - 0.9F * rut + 0.3F * smooth(p, 4) * (1 - wet),
            0.6F * wet, 0.1F + 0.25F * wet};
}

Grain furrows(Vec p) {
    const float ridge = ramp(0, 3.5F, offBeat(p.y + 0.7F * smooth(p, 25), 7));
    return {0.06F * smooth(p, 1.5F), 1.2F * ridge + 0.3F * smooth(p, 2.6F), 0.5F * (1 - ridge)};
}

Grain cropRows(Vec p) {
    const float leafy = smooth(p, 2.3F);
    // Positive inside a row and negative between rows. With the noise at 0, a row is 6.6 units
    // wide out of every 11.
    const float reach = 3.3F + 1.3F * leafy + 0.7F * smooth(p, 30) - offBeat(p.y, 11);
    return {0.13F * leafy, 1.7F * ramp(-0.5F, 3, reach) + 0.3F * leafy, ramp(-0.3F, 0.4F, reach)};
}

Grain stalks(Vec p) {
    const float ear = smooth({p.x * 0.4F, p.y}, 1.1F);
    // Gives a pair of wheel tracks, 4.5 units to either side of a line that recurs every 58.
    const float tramline = ramp(1.5F, 0.5F, std::abs(offBeat(p.y, 58) - 4.5F));
    return {0.1F * ear + 0.02F * offBeat(p.y, 4.5F), 0.8F * fractal(p, 26) - 0.7F * tramline,
            0.65F * tramline};
}

Grain slabs(Vec p) {
    constexpr float SIDE = 26;
    const float joint = ramp(0.8F, 0.2F, std::min(offBeat(p.x, SIDE), offBeat(p.y, SIDE)));
    // The tone jumps where the slab number changes, which is also where the joint runs.
    return {0.06F * tileLuck(p.x / SIDE, p.y / SIDE) + 0.03F * smooth(p, 1), -0.3F * joint, 0.7F * joint};
}

Grain planks(Vec p) {
    constexpr float BOARD = 5.5F;
    const float gap = ramp(0.7F, 0.2F, offBeat(p.x, BOARD));
    // The fixed 0 keeps a board's tone the same along its length, and y scaled by 0.1 stretches
    // the wood grain tenfold.
    return {0.13F * tileLuck(p.x / BOARD, 0) + 0.07F * smooth({p.x, p.y * 0.1F}, 0.9F), -0.4F * gap, gap};
}

Grain waves(Vec p) {
    const Vec bent = warp(p, 15, 4.5F);
    const float swell = smooth({bent.x * 0.4F, bent.y}, 6.5F) * (0.65F + 0.5F * smooth(p, 110));
    const float caustic = ramp(0.11F, 0, cell(bent, 12).border) * ramp(-0.5F, 0.6F, smooth(p, 42));
    // The first value stays 0 until the swell passes 0.56, so it marks just the highest crests.
    return {0.55F * ramp(0.56F, 0.8F, swell), 0.55F * swell + 1.1F * smooth(bent, 32), caustic};
}

} // namespace rampiro::baker::track::pattern
