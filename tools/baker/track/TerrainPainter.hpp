#pragma once

#include "baker/track/Coat.hpp"
#include "baker/track/Site.hpp"

namespace rampiro::baker::track {

/// Paints the land: the ground, then each <area> over it with its shore, its slopes or its cliffs.
class TerrainPainter {
public:
    TerrainPainter(Diorama& diorama, const Site& site) : _diorama(diorama), _site(site) {}

    void paint(const Element& scenery);

private:
    struct Area;

    void paintArea(const Element& element);
    void paintLand(Area& area, int x, int y, Vec p, float depth);
    void paintRelief(Area& area, int x, int y, Vec p, float depth);
    void paintLiquid(Area& area, int x, int y, Vec p, float depth);
    void spread(Coat& coat, int x, int y, Vec p, float share);
    void shadeSlopes();

    Diorama& _diorama;
    const Site& _site;

    Vec _shift; ///< moves the noise, so that no two tracks have the same blotches
};

} // namespace rampiro::baker::track
