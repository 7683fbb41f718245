#pragma once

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
    void paintLand(const Area& area, int x, int y, Vec p, float depth);
    void paintRelief(const Area& area, int x, int y, Vec p, float depth);
    void paintLiquid(const Area& area, int x, int y, Vec p, float depth);
    void spread(const Material& material, const Area& area, int x, int y, Vec p, float share);
    void shadeSlopes();

    Diorama& _diorama;
    const Site& _site;
    Plane<float> _bumps{Diorama::WIDTH, Diorama::HEIGHT};
    Vec _shift; ///< moves the noise, so that no two tracks have the same blotches
};

} // namespace rampiro::baker::track
