/*
 * Finds where the road passes beneath a raised stretch, which places there the deck hides, and on
 * which bricks cars belong above it. The constructor gathers the lower bricks by sampling points;
 * hides() and reachedFrom() then measure against both stretches. Lower bricks are kept as pointers
 * into the road, so the road must outlive its overpasses.
 */
#include "baker/track/Overpass.hpp"

#include "baker/track/RoadPainter.hpp"

#include <stdexcept>

namespace rampiro::baker::track {
namespace {

constexpr float STEP = 4;

/// A car's tail is 34 units behind its position, its picture lags a tick, and an inner lane is shorter than
/// the centre line.
constexpr float CAR_REACH = 70;

// Samples stay 4 units inside the brick, so one that merely touches the raised stretch does not
// count. A brick of 8 units or less has no samples and is never found.
bool passesUnder(const Brick& brick, const Road::Run& raised) {
    for (float along = STEP; along < brick.length - STEP; along += STEP) {
        for (const float across : {STEP, brick.width / 2, brick.width - STEP}) {
            if (distanceTo(raised, brick.pointAt(across, along)) == 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

Overpass::Overpass(const Road& road, Road::Run raised) : _road(road), _raised(std::move(raised)) {
    for (const Brick& brick : road.bricks()) {
        // Reads the member, because the parameter has been moved from by now.
        if (brick.level != Brick::Level::Raised && passesUnder(brick, _raised)) {
            _below.push_back(&brick);
        }
    }
}

std::vector<Overpass> Overpass::allOf(const Road& road) {
    std::vector<Overpass> overpasses;
    for (const Road::Run& raised : road.runs(Brick::Level::Raised)) {
        overpasses.emplace_back(road, raised);
    }
    return overpasses;
}

Box Overpass::bounds() const {
    return boundsOf(_raised).grown(RoadPainter::PARAPET_WIDTH);
}

bool Overpass::hides(Vec p) const {
    return distanceTo(_raised, p) <= RoadPainter::PARAPET_WIDTH && distanceTo(_below, p) <= CAR_OVERHANG;
}

std::set<std::string> Overpass::upperBricks(const Road& road) {
    std::set<std::string> upper;
    std::set<std::string> lower;
    for (const Overpass& overpass : allOf(road)) {
        for (const Brick& brick : road.bricks()) {
            if (brick.level == Brick::Level::Raised || overpass.reachedFrom(brick, overpass._raised)) {
                upper.insert(brick.depthName);
            }
            if (overpass.reachedFrom(brick, overpass._below)) {
                lower.insert(brick.depthName);
            }
        }
    }
    // Bricks can share a depth name, so conflicts are looked for by name, once the sets hold the
    // results of every overpass.
    for (const Brick& brick : road.bricks()) {
        if (upper.contains(brick.depthName) &&
            (lower.contains(brick.depthName) || brick.level == Brick::Level::Covered)) {
            throw std::runtime_error("cars on " + brick.depthName +
                                     " would have to be on two levels at once");
        }
    }
    return upper;
}

bool Overpass::reachedFrom(const Brick& brick, const Road::Run& stretch) const {
    for (const Brick* other : stretch) {
        for (float along = 0; along < other->length; along += STEP) {
            const bool hidden = hides(other->pointAt(0, along)) ||
                                hides(other->pointAt(other->width, along)) ||
                                hides(other->pointAt(other->width / 2, along));
            // Measured from the brick's middle, this reaches CAR_REACH past both ends: for a brick
            // 100 long the limit is 50 + 70 = 120.
            if (hidden && _road.apart(brick.start + brick.length / 2, other->start + along) <
                              brick.length / 2 + CAR_REACH) {
                return true;
            }
        }
    }
    return false;
}

} // namespace rampiro::baker::track
