#pragma once

#include "baker/track/Road.hpp"

#include <set>

namespace rampiro::baker::track {

/// The place where a raised stretch of road passes over the rest. Its deck is drawn again above the cars on
/// the lower road, and the cars on the upper road are drawn above that.
class Overpass {
public:
    /// How far a car may stick out beside the road, with its tail swung out.
    static constexpr float CAR_OVERHANG = 24;

    Overpass(const Road& road, Road::Run raised);
    static std::vector<Overpass> allOf(const Road& road);

    Box bounds() const;
    /// Whether the deck must hide a car that is at this point on the lower road.
    bool hides(Vec p) const;

    /// The depth names of the bricks on which cars are drawn above the decks. Throws std::runtime_error when
    /// a brick would have to be both above and below.
    static std::set<std::string> upperBricks(const Road& road);

private:
    /// Whether any part of a car that is on this brick can be at a place on the centre line that is hidden.
    bool reachedFrom(const Brick& brick, const Road::Run& stretch) const;

    const Road& _road;
    Road::Run _raised;
    Road::Run _below;
};

} // namespace rampiro::baker::track
