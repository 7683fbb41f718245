#pragma once

#include "baker/track/Element.hpp"
#include "baker/track/Field.hpp"
#include "baker/track/Road.hpp"

namespace rampiro::baker::track {

/// What the scenery has to make room for: the road, less the stretches that the scenery roofs over.
class Site {
public:
    static constexpr const char* USUAL_PORTAL = "TunnelPortal";

    struct Tunnel {
        Road::Run bricks;
        std::string portal; ///< the prop at both ends
    };

    Site(const Road& road, const Element& scenery);

    const Road& road() const { return _road; }
    const std::vector<Tunnel>& tunnels() const { return _tunnels; }
    /// The covered bricks that a shape's `tunnel` attribute counts to.
    Road::Run coveredRun(const Element& shape) const;
    bool isRoofed(const Brick& brick) const;
    /// 0 on the road, wherever it lies under the sky.
    float toOpenRoad(Vec p) const { return _toOpenRoad.at(p); }

private:
    std::vector<Tunnel> findTunnels(const Element& parent) const;
    Field measureOpenRoad() const;

    const Road& _road;
    std::vector<Tunnel> _tunnels;
    Field _toOpenRoad;
};

} // namespace rampiro::baker::track
