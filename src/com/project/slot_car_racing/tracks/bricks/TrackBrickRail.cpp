/*
 * Turns a distance along a lane into a place, a heading and a curve. The segments are walked in
 * driving order, each starting where the last one ended and at the heading reached so far.
 * Segments have whole lengths, so their sum is whole too, and a position past it throws.
 */
#include "com/project/slot_car_racing/tracks/bricks/TrackBrickRail.hpp"

#include "com/project/slot_car_racing/tracks/geom/Arc.hpp"
#include "platform/core/Trace.hpp"

#include <optional>
#include <stdexcept>

namespace rampiro {

double TrackBrickRail::length() const {
    int total = 0;
    for (const auto& line : lines) {
        total += line->length;
    }
    return total;
}

void TrackBrickRail::fillSlotCarsRaceSnapshot(SlotCarsRaceSnapshot& snapshot) const {
    double passed = 0;
    double heading = 0;
    std::optional<Point> previousEnd;

    for (const auto& line : lines) {
        const auto* arc = dynamic_cast<const Arc*>(line.get());
        // A turned arc does not begin at the origin: a left one of radius 63 at heading 0.628
        // begins near (-12, 37). The shift moves it onto the end of the previous segment.
        const Point shift =
            previousEnd ? *previousEnd - line->calculateFirstPointCoordinates(heading) : Point{};

        // A position exactly on a joint belongs to the earlier segment.
        if (passed + line->length >= snapshot.position) {
            const double remainder = snapshot.position - passed;
            snapshot.coordinates = line->calculateCoordinates(remainder, heading) + shift;
            snapshot.curveAngle = arc ? arc->calculateAngle(remainder, heading) : 0;
            snapshot.curveRadius = arc ? arc->radius : SlotCarsRaceSnapshot::UNSET;
            snapshot.rightArc = arc ? arc->side() : 0;
            return;
        }

        passed += line->length;
        previousEnd = line->calculateEndPointCoordinates(heading) + shift;
        heading += arc ? arc->fittingAngle() : 0;
    }
    throw std::out_of_range("[TrackBrickRail] the position overflow the TrackBrickRail (" + toString() +
                            ") length");
}

std::string TrackBrickRail::toString() const {
    std::string text = "[Class " + unqualifiedName(typeid(*this)) + "] lines:";
    for (const auto& line : lines) {
        text += (line == lines.front() ? "" : ",") + line->toString();
    }
    return text;
}

} // namespace rampiro
