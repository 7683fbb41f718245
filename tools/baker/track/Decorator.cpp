/*
 * Places props in a fixed sequence: space for the controls is reserved first, then come the tunnel
 * portals, then the scenery's elements as listed. Each element rolls its own dice, seeded from its
 * text. Single props and rows go where they are told, rows subject to a check against the road,
 * while scattered ones try random points and keep those that pass every test.
 */
#include "baker/track/Decorator.hpp"

#include "baker/track/Material.hpp"
#include "baker/track/Noise.hpp"
#include "baker/track/Region.hpp"

namespace rampiro::baker::track {
namespace {

constexpr Vec PAUSE_BUTTON_SIZE{48, 48};
constexpr Vec START_LIGHTS_SIZE{132, 48};
constexpr float PORTAL_ROAD_WIDTH = 126; // the road that portals are drawn for

Box boxAround(Vec centre, Vec size) {
    return {centre - size * 0.5F, centre + size * 0.5F};
}

// Moving or renaming an element changes its luck, but editing its count or scale does not reseed
// it. Two elements alike in these texts roll the same numbers unless their `seed` differs.
Dice diceFor(const Element& element) {
    return Dice(element.text("name") + element.text("seed") + element.text("at") + element.text("points") +
                element.text("line"));
}

/// Draws one of the element's names, colours and scales.
Placement drawLots(const Element& element, Dice& dice) {
    const std::vector<std::string> names = element.words("name");
    if (names.empty()) {
        element.fail("a prop needs a name");
    }
    const Vec scales = element.pair("scale", {1, 1});
    if (std::min(scales.x, scales.y) <= 0) {
        element.fail("a scale must be above 0");
    }
    // Braces evaluate in order, so the dice are rolled for name, scale and paint in turn. An added
    // roll would shift all the later ones.
    Placement placement{.name = dice.pick(names),
                        .at = element.pair("at"),
                        .angle = element.number("angle"),
                        .scale = dice.between(scales.x, scales.y),
                        .paint = element.has("color") ? dice.pick(element.words("color")) : "",
                        .tint = element.color("tint", WHITE),
                        .sunk = element.number("sunk")};
    if (element.has("base")) {
        placement.base = element.number("base");
    }
    // Scattered props face any direction by default; others keep their angle.
    const float spin = element.number("spin", element.tag() == "scatter" ? 180 : 0);
    placement.angle += dice.between(-spin, spin);
    if (element.tag() == "scatter") {
        const float warmth = dice.between(-0.07F, 0.07F);
        // Red rises as blue falls: a warmth of 0.07 gives 1.07, 1 and 0.93, before the brightness
        // is applied.
        placement.tint = placement.tint * Color{1 + warmth, 1, 1 - warmth} * dice.between(0.9F, 1.08F);
    }
    return placement;
}

} // namespace

void Decorator::decorate(const Element& scenery) {
    reserveControls(scenery);
    for (const Site::Tunnel& tunnel : _site.tunnels()) {
        placePortals(tunnel);
    }
    for (const Element& element : scenery.children()) {
        if (element.tag() == "prop") {
            Dice dice = diceFor(element);
            _props.place(drawLots(element, dice));
        } else if (element.tag() == "row") {
            placeRow(element);
        } else if (element.tag() == "scatter") {
            scatter(element);
        }
    }
}

void Decorator::reserveControls(const Element& scenery) {
    if (scenery.has("pause")) {
        _props.reserve(boxAround(scenery.pair("pause"), PAUSE_BUTTON_SIZE));
    }
    if (scenery.has("lights")) {
        _props.reserve(boxAround(scenery.pair("lights"), START_LIGHTS_SIZE));
    }
}

// One portal stands at the entry and one, turned half round, at the exit. A road 189 wide scales
// them by 1.5.
void Decorator::placePortals(const Site::Tunnel& tunnel) {
    const auto place = [&](const Brick& brick, float along, float turn) {
        _props.place({.name = tunnel.portal,
                      .at = brick.pointAt(brick.width / 2, along),
                      .angle = brick.headingAt(along) + turn,
                      .scale = brick.width / PORTAL_ROAD_WIDTH,
                      .base = 0,
                      .overRoad = true});
    };
    place(*tunnel.bricks.front(), 0, 0);
    place(*tunnel.bricks.back(), tunnel.bricks.back()->length, 180);
}

void Decorator::placeRow(const Element& row) {
    Dice dice = diceFor(row);
    const std::vector<Vec> line = Region::curve(row, "line", row.flag("closed"));
    const float spacing = row.number("spacing", 20);
    const float jitter = row.number("jitter");
    // The walk below would never end with a spacing of 0.
    if (spacing < 1) {
        row.fail("the spacing must be 1 or more");
    }
    // Distance from the start of the current segment to the next prop, carried over corners. With
    // a spacing of 20 and segments of 50 and 30, props stand at 0, 20 and 40, then at 10 and 30 of
    // the second.
    float ahead = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec span = line[i] - line[i - 1];
        // A segment without length is skipped, as it has no direction and would divide by zero.
        for (; ahead <= span.length() && span.length() > 0; ahead += spacing) {
            // Drawn before the road check, so a prop that is left out still uses its rolls and the
            // rest of the row keeps its look.
            Placement placement = drawLots(row, dice);
            placement.at = line[i - 1] + span * (ahead / span.length()) +
                           Vec{dice.between(-jitter, jitter), dice.between(-jitter, jitter)};
            placement.angle += std::atan2(span.y, span.x) * 180 / PI;
            if (placement.base || _site.toOpenRoad(placement.at) > row.number("clear", 5)) {
                _props.place(placement);
            }
        }
        ahead -= span.length();
    }
}

// Draws points until enough props stand or the tries run out: a count of 10 allows 400 tries. A
// crowded region may end up with fewer than asked.
void Decorator::scatter(const Element& scatter) {
    constexpr int TRIES_FOR_EACH = 40;
    constexpr float OVERHANG = 15; // props may stand this far outside the picture
    Dice dice = diceFor(scatter);
    const Region region(scatter, _site, 0);
    const Box sheet = Diorama::WHOLE.grown(OVERHANG);
    const auto& [low, high] = region.bounds();
    const std::vector<std::string> grounds = scatter.words("on");
    const float clump = scatter.number("clump");
    // Gives each scatter its own patches in the shared noise.
    const Vec clumpShift{dice.between(0, 2000), dice.between(0, 2000)};
    int wanted = floorToInt(scatter.number("count", 10));
    for (int tries = wanted * TRIES_FOR_EACH; tries > 0 && wanted > 0; --tries) {
        const Vec at{dice.between(std::max(low.x, sheet.low.x), std::min(high.x, sheet.high.x)),
                     dice.between(std::max(low.y, sheet.low.y), std::min(high.y, sheet.high.y))};
        if (region.depthAt(at) < 0 || _props.isTaken(at) ||
            (clump > 0 && noise::smooth(at + clumpShift, clump) < dice.between(0.15F, 0.5F))) {
            continue;
        }
        Placement placement = drawLots(scatter, dice);
        placement.at = at;
        if (fits(placement, scatter, grounds)) {
            _props.place(placement);
            --wanted;
        }
    }
}

// Tests a candidate from its centre outwards: the ground beneath, the distance to the road, then a
// ring of twelve directions. With the defaults, a radius of 20 needs 28 to the road, free spots at
// 9 and 18, and no shunned material at 15.
bool Decorator::fits(const Placement& placement, const Element& scatter,
                     const std::vector<std::string>& grounds) {
    const auto isAmong = [&](const std::vector<std::string>& materials, Vec p) {
        return std::ranges::count(materials, Diorama::at(_diorama.material, p)->name) > 0;
    };
    // Without a list, any ground but liquid will do; with one, a liquid counts too if it is named.
    if (grounds.empty() ? Diorama::at(_diorama.material, placement.at)->liquid
                        : !isAmong(grounds, placement.at)) {
        return false;
    }
    const float radius = _props.radiusOf(placement);
    if (_site.toOpenRoad(placement.at) < radius + scatter.number("clear", 8)) {
        return false;
    }
    // A room below 1 lets props stand closer together than their full radius.
    const float room = radius * scatter.number("room", 0.9F);
    const std::vector<std::string> shunned = scatter.words("off");
    for (float degrees = 0; degrees < 360; degrees += 30) {
        const Vec spoke = Turn(degrees).apply({room, 0});
        if (_props.isTaken(placement.at + spoke) || _props.isTaken(placement.at + spoke * 0.5F) ||
            isAmong(shunned, placement.at + Turn(degrees).apply({0.75F * radius, 0}))) {
            return false;
        }
    }
    return true;
}

} // namespace rampiro::baker::track
