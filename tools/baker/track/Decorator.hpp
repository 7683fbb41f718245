#pragma once

#include "baker/track/Dice.hpp"
#include "baker/track/PropPainter.hpp"
#include "baker/track/Site.hpp"

namespace rampiro::baker::track {

/// Decides where the props stand: the tunnel portals, then the scenery's <prop>, <row> and <scatter> elements
/// in their order.
class Decorator {
public:
    Decorator(Diorama& diorama, const Site& site, const Path& assets)
        : _diorama(diorama), _site(site), _props(diorama, assets) {}

    void decorate(const Element& scenery);

private:
    void reserveControls(const Element& scenery);
    void placePortals(const Site::Tunnel& tunnel);

    void placeRow(const Element& row);
    void scatter(const Element& scatter);
    bool fits(const Placement& placement, const Element& scatter, const std::vector<std::string>& grounds);

    Diorama& _diorama;
    const Site& _site;
    PropPainter _props;
};

} // namespace rampiro::baker::track
