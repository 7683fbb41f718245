/*
 * Finds the covered stretches that the scenery roofs over and measures how far any point is from
 * the rest of the road. The members are built in the order of their declaration, and that order
 * matters: finding tunnels needs the road, and measuring needs the tunnels. Bricks are compared by
 * address, so they must come from the same road.
 */
#include "baker/track/Site.hpp"

namespace rampiro::baker::track {

Site::Site(const Road& road, const Element& scenery)
    : _road(road), _tunnels(findTunnels(scenery)), _toOpenRoad(measureOpenRoad()) {}

Road::Run Site::coveredRun(const Element& shape) const {
    const std::vector<Road::Run> runs = _road.runs(Brick::Level::Covered);
    const int number = floorToInt(shape.number("tunnel"));
    // Counted from 1, in the order in which the stretches begin on the lap.
    if (number < 1 || number > std::ssize(runs)) {
        shape.fail("the road has " + std::to_string(runs.size()) + " covered stretches");
    }
    return runs[number - 1];
}

bool Site::isRoofed(const Brick& brick) const {
    return std::ranges::any_of(
        _tunnels, [&](const Tunnel& tunnel) { return std::ranges::count(tunnel.bricks, &brick) > 0; });
}

std::vector<Site::Tunnel> Site::findTunnels(const Element& parent) const {
    std::vector<Tunnel> tunnels;
    for (const Element& element : parent.children()) {
        if (element.has("tunnel")) {
            tunnels.push_back({coveredRun(element), element.text("portal", USUAL_PORTAL)});
        }
        std::ranges::copy(findTunnels(element), std::back_inserter(tunnels));
    }
    return tunnels;
}

Field Site::measureOpenRoad() const {
    Road::Run open;
    for (const Brick& brick : _road.bricks()) {
        // Covered bricks that no element names as a tunnel still count as open.
        if (!isRoofed(brick)) {
            open.push_back(&brick);
        }
    }
    return {Diorama::WHOLE.grown(100), [&](Vec p) { return distanceTo(open, p); }};
}

} // namespace rampiro::baker::track
