#pragma once

#include "baker/track/Vec.hpp"

#include <string>

namespace rampiro::baker::track {

/// One piece of road, as the painter needs it. Its frame is the race engine's: the origin is the left end of
/// the entry edge, and cars enter toward negative y.
struct Brick {
    enum class Kind { Start, Straight, Curve, Crossing };
    enum class Level { Covered = -1, Ground = 0, Raised = 1 };

    /// A place in the brick's own terms.
    struct Spot {
        float across = 0;    ///< from the left edge
        float along = 0;     ///< from the entry, measured on the centre line
        float stretch = 1;   ///< true length of one unit of `along` here
        Vec rightward{1, 0}; ///< the direction in the picture in which `across` grows
    };

    Kind kind = Kind::Straight;
    Level level = Level::Ground;
    std::string depthName; ///< the name under which the engine looks for this brick's depth object
    Vec origin;
    Turn turn;
    float width = 0;
    float length = 0;     ///< of the centre line
    float start = 0;      ///< length of the centre line before this brick
    float bend = 0;       ///< radians; positive to the right
    int firstSwitch = -1; ///< the left one of the two lanes that a crossing exchanges; -1 when all lanes do

    Spot locate(Vec p) const;
    Vec pointAt(float across, float along) const;
    /// Degrees clockwise from straight up.
    float headingAt(float along) const;
    /// 0 on the brick itself.
    float distanceTo(Vec p) const;
    Box bounds() const;
};

} // namespace rampiro::baker::track
