#pragma once

#include "baker/track/Site.hpp"

namespace rampiro::baker::track {

/// Paints the plastic road over the land, pixel by pixel from the geometry that the cars follow.
class RoadPainter {
public:
    /// How far a bridge's parapet stands out from the road's edge.
    static constexpr float PARAPET_WIDTH = 10;

    /// `style` is the scenery's <road> element, which may be missing.
    RoadPainter(Diorama& diorama, const Site& site, const Element& style);

    void paint();

private:
    enum class Fence { None, Barrier, Parapet };
    struct Pixel;

    template <typename Paint>
    void forEachPixel(const Brick& brick, Paint paint);
    void paintFences(const Brick& brick);
    void paintBarrier(const Pixel& pixel, float outside);
    void paintParapet(const Pixel& pixel, float outside);
    void paintPier(const Pixel& pixel, float outside);
    void paintSurface(const Pixel& pixel);
    void put(const Pixel& pixel, Color color, float share, float height);

    Color plastic(const Pixel& pixel, float offSlot) const;
    Color withEdging(Color color, const Pixel& pixel) const;
    Color withMarkings(Color color, const Pixel& pixel) const;
    static Color withSlot(Color color, const Pixel& pixel, float offSlot);
    float tunnelGloom(const Pixel& pixel) const;
    /// The bend of a curve, or of the hairpin that a short straight is part of; else 0.
    float cornering(const Brick& brick) const;
    Fence fenceOf(const Brick& brick, bool right) const;
    float elevation(const Pixel& pixel) const;

    Diorama& _diorama;
    const Site& _site;
    const Road& _road;
    Color _kerb;
    Color _barrier;
    float _dust;
};

} // namespace rampiro::baker::track
