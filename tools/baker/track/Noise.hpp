#pragma once

#include "baker/track/Vec.hpp"

/// Natural-looking randomness over the plane, read from tiles that are made once. `size` is the width of a
/// typical feature, in the units of the point.
namespace rampiro::baker::track::noise {

/// Soft hills and hollows, mostly between -1 and 1.
float smooth(Vec p, float size);

/// The same with finer and finer detail on top.
float fractal(Vec p, float size);

/// The point, pushed about by up to `reach`.
Vec warp(Vec p, float size, float reach);

/// Where a point lies in a mosaic of irregular cells. Distances are in cell widths.
struct Cell {
    float centre = 0; ///< distance from the cell's centre
    float border = 0; ///< distance from the nearest border
    float facet = 0;  ///< height on a plane that each cell tilts its own way
    float luck = 0;   ///< 0 to 1, the same all over a cell
};

Cell cell(Vec p, float size);

} // namespace rampiro::baker::track::noise
