#pragma once

#include "baker/track/Site.hpp"

#include <functional>

namespace rampiro::baker::track {

/// The part of the picture that a scenery element covers: its own shape, joined with or cut by its <shape>
/// children. An element without any shape covers everything.
class Region {
public:
    /// `reach` is how far outside the region depths are still wanted.
    Region(const Element& element, const Site& site, float reach);

    /// Includes the reach.
    const Box& bounds() const { return _bounds; }
    /// Distance from the outline: positive inside, negative outside.
    float depthAt(Vec p) const { return _depths.at(p); }

    /// The points of an attribute, joined by a smooth curve unless the element is `sharp`.
    static std::vector<Vec> curve(const Element& element, const char* attribute, bool closed);

private:
    struct Shape {
        Box bounds;
        std::function<float(Vec)> depthAt;
        bool cuts = false;
    };

    Region(const std::vector<Shape>& shapes, float reach);
    static std::vector<Shape> readShapes(const Element& element, const Site& site);
    static Shape readShape(const Element& element, const Site& site);
    static Box boundsOf(const std::vector<Shape>& shapes);

    Box _bounds;
    Field _depths;
};

} // namespace rampiro::baker::track
