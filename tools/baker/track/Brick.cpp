/*
 * Converts between points in the picture and places on a road brick; `locate` and `pointAt` undo
 * each other, and the other methods build on them. A curve pivots on one end of its entry edge, so
 * its centre line has a radius of half the width.
 */
#include "baker/track/Brick.hpp"

namespace rampiro::baker::track {

Brick::Spot Brick::locate(Vec p) const {
    const Vec local = turn.undo(p - origin);
    if (kind != Kind::Curve) {
        return {local.x, -local.y, 1, turn.apply({1, 0})};
    }
    const bool right = bend > 0;
    const Vec spoke = local - Vec{right ? width : 0, 0};
    // Keeps the division below from failing at the pivot.
    const float radius = std::max(spoke.length(), 1e-3F);
    const float swept = std::atan2(-spoke.y, right ? -spoke.x : spoke.x);
    // The stretch runs from 0 at the pivot through 1 on the centre line to 2 at the outer edge.
    return {right ? width - radius : radius, swept * width / 2, radius / (width / 2),
            turn.apply(spoke * ((right ? -1 : 1) / radius))};
}

Vec Brick::pointAt(float across, float along) const {
    if (kind != Kind::Curve) {
        return origin + turn.apply({across, -along});
    }
    const Vec pivot{bend > 0 ? width : 0, 0};
    return origin + turn.apply(pivot + Turn(bend * along / length * 180 / PI).apply(Vec{across, 0} - pivot));
}

float Brick::headingAt(float along) const {
    const Vec rightward = pointAt(width, along) - pointAt(0, along);
    return std::atan2(rightward.y, rightward.x) * 180 / PI;
}

float Brick::distanceTo(Vec p) const {
    const Spot spot = locate(p);
    if (spot.along >= 0 && spot.along <= length) {
        return std::max({-spot.across, spot.across - width, 0.0F});
    }
    // Before the entry or past the exit, the nearest point is sought on those two edges.
    return std::min(distanceToSegment(p, pointAt(0, 0), pointAt(width, 0)),
                    distanceToSegment(p, pointAt(0, length), pointAt(width, length)));
}

Box Brick::bounds() const {
    constexpr int STEPS = 16;
    Box box;
    for (int step = 0; step <= STEPS; ++step) {
        const float along = length * static_cast<float>(step) / STEPS;
        box.add(pointAt(0, along));
        box.add(pointAt(width, along));
    }
    // The margin takes in the bulge of an arc between two samples.
    return box.grown(1);
}

} // namespace rampiro::baker::track
