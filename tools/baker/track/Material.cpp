/*
 * Keeps the palette of grounds as a constant table and works out the colour of a dry one at a
 * point. A row joins a pattern function with four colours; the pattern supplies the fine grain,
 * and colorAt() lays it over two slow layers of noise. The rows marked LIQUID share the waves
 * pattern, and their colours have other meanings, by depth and foam.
 */
#include "baker/track/Material.hpp"

#include "baker/track/Noise.hpp"

namespace rampiro::baker::track {
namespace {

using namespace pattern;

// Names the last value of a table row. Rows that leave it out keep the member's default, false.
constexpr bool LIQUID = true;

// clang-format off
constexpr Material MATERIALS[] = {
    // name       pattern   dark           light          patch          accent
    {"grass",     blades,   rgb(0x4F8838), rgb(0x7EAE48), rgb(0x9CB654), rgb(0xB4D468)},
    {"meadow",    blades,   rgb(0x729E42), rgb(0xA2BE58), rgb(0xC6C864), rgb(0xD6E088)},
    {"lawn",      mown,     rgb(0x5C9F38), rgb(0x7AB844), rgb(0x88BC4A), rgb(0x88BC4A)},
    {"dryGrass",  blades,   rgb(0x93923F), rgb(0xC2B25C), rgb(0xB08E52), rgb(0xE2D38A)},
    {"autumn",    litter,   rgb(0x6E6A2C), rgb(0x98903E), rgb(0x9C6A2E), rgb(0xE09030)},
    {"moor",      blades,   rgb(0x366A56), rgb(0x5E9066), rgb(0x7A6896), rgb(0x86A878)},
    {"jungle",    blades,   rgb(0x1F5A2C), rgb(0x448A36), rgb(0x5C6A2C), rgb(0x78B048)},
    {"forest",    litter,   rgb(0x35592A), rgb(0x557A34), rgb(0x66582F), rgb(0xA88A44)},
    {"tundra",    blades,   rgb(0x6C7A62), rgb(0x98A084), rgb(0xA08A68), rgb(0xD8DED2)},
    {"dirt",      grit,     rgb(0x9A7448), rgb(0xC29E68), rgb(0x8A6A44), rgb(0xD2C2A2)},
    {"redEarth",  grit,     rgb(0xB0623A), rgb(0xD68E56), rgb(0xE0A870), rgb(0x8E5438)},
    {"ash",       grit,     rgb(0x38342F), rgb(0x58504A), rgb(0x2A2724), rgb(0x7C766E)},
    {"crust",     cracks,   rgb(0x2C1C1A), rgb(0x4A2820), rgb(0x6A2814), rgb(0xFF7A14)},
    {"mud",       clods,    rgb(0x654226), rgb(0x8E6238), rgb(0xA27A4A), rgb(0x47301E)},
    {"clay",      cracks,   rgb(0xC99C66), rgb(0xE2C08C), rgb(0xEAD4A8), rgb(0x86603C)},
    {"salt",      cracks,   rgb(0xE2DAC6), rgb(0xF4EFE2), rgb(0xE8D6B8), rgb(0xB8AC94)},
    {"sand",      ripples,  rgb(0xDFC286), rgb(0xF1DDA8), rgb(0xE4CC9A), rgb(0xFBEFC8)},
    {"dunes",     dunes,    rgb(0xD89C52), rgb(0xE9B96E), rgb(0xE2AC62), rgb(0xF6D494)},
    {"gravel",    pebbles,  rgb(0x958C7C), rgb(0xB8AF9C), rgb(0xA8967A), rgb(0x5E574C)},
    {"rock",      crags,    rgb(0x77756F), rgb(0xA5A096), rgb(0x8A8E6C), rgb(0x403E3E)},
    {"darkRock",  crags,    rgb(0x444858), rgb(0x6E7284), rgb(0x4E6660), rgb(0x22242E)},
    {"redRock",   crags,    rgb(0xA2522F), rgb(0xCE8450), rgb(0xDCA46C), rgb(0x62301E)},
    {"sandstone", crags,    rgb(0xB99460), rgb(0xDCBE8A), rgb(0xC88E58), rgb(0x7C5C38)},
    {"snow",      drifts,   rgb(0xD6E2F0), rgb(0xEBF1F8), rgb(0xDCE8F5), rgb(0xF8FBFF)},
    {"ice",       cracks,   rgb(0x7CB8D8), rgb(0xB2DCEC), rgb(0xD6ECF6), rgb(0xF0FAFF)},
    {"ploughed",  furrows,  rgb(0x76502F), rgb(0x966C42), rgb(0x86603C), rgb(0x4C321E)},
    {"crops",     cropRows, rgb(0x6E4E2E), rgb(0x8C6840), rgb(0x7C5A36), rgb(0x62A83A)},
    {"lavender",  cropRows, rgb(0x7C7A44), rgb(0x98905A), rgb(0x8A7A4C), rgb(0x9474CC)},
    {"wheat",     stalks,   rgb(0xD2A53E), rgb(0xEBC95E), rgb(0xDDBB58), rgb(0x94702C)},
    {"cobbles",   cobbles,  rgb(0x9A9284), rgb(0xBAB2A0), rgb(0xA89C80), rgb(0x5C564A)},
    {"concrete",  slabs,    rgb(0xA5A49E), rgb(0xC2C0B8), rgb(0x9A978E), rgb(0x6C6A66)},
    {"asphalt",   grit,     rgb(0x62656A), rgb(0x76797E), rgb(0x6A6A6A), rgb(0x84868A)},
    {"planks",    planks,   rgb(0x9C7044), rgb(0xBE925C), rgb(0xA08462), rgb(0x4A321E)},
    {"water",     waves,    rgb(0x1A6498), rgb(0x52B8C0), rgb(0xEAF8F8), rgb(0xC4F0EA), LIQUID},
    {"pond",      waves,    rgb(0x1C6C7C), rgb(0x5CB4A0), rgb(0xCDEADA), rgb(0xB0E4C8), LIQUID},
    {"sea",       waves,    rgb(0x0E6CAE), rgb(0x3ED6D0), rgb(0xFFFFFF), rgb(0xD8FFF6), LIQUID},
    {"ocean",     waves,    rgb(0x08305E), rgb(0x1E8CB4), rgb(0xEAF6FF), rgb(0x8CDCE8), LIQUID},
    {"swamp",     waves,    rgb(0x16383C), rgb(0x40705A), rgb(0x8CB088), rgb(0x6C9C74), LIQUID},
    {"puddle",    waves,    rgb(0x7A7468), rgb(0x5E4428), rgb(0x9C805A), rgb(0xC4D0D8), LIQUID},
    {"lava",      waves,    rgb(0xFFB428), rgb(0xD2380E), rgb(0x3A1A12), rgb(0x5A1C0E), LIQUID},
};
// clang-format on

} // namespace

// Searches the table from the top, so the first of two equal names would win. The pointer leads
// into the constant table: it stays valid for the whole run, and nobody has to free it.
const Material* Material::find(std::string_view name) {
    const auto* found = std::ranges::find(MATERIALS, name, &Material::name);
    return found == std::end(MATERIALS) ? nullptr : found;
}

Color Material::colorAt(Vec p, const Grain& grain) const {
    // Noise of 0 lands slightly on the light side, at a share of 0.55. The share reaches pure
    // light at 0.75 and pure dark near -0.92, so both ends do occur as flat areas.
    const Color base = mix(dark, light, saturate(0.55F + 0.6F * noise::fractal(p, 190)));
    // The swapped and shifted coordinates read another part of the same noise, so blotches do not
    // follow the light and dark areas. Adding the tone frays their edges along the grain: a tone
    // of 0.1 moves the noise by 0.15.
    const float blotch = ramp(0.15F, 0.7F, noise::fractal({p.y + 900, p.x}, 85) + grain.tone * 1.5F);
    // The order matters: a blotch keeps at least 30 percent of the base, the accent then covers
    // both, and the tone scales the result, accent included. A tone of 0.07 brightens by 7
    // percent, which can take a channel above 1.
    return mix(mix(base, patch, 0.7F * blotch), accent, grain.accent) * (1 + grain.tone);
}

} // namespace rampiro::baker::track
