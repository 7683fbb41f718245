#pragma once

#include "platform/geom/Rectangle.hpp"

#include <string>
#include <vector>

namespace rampiro {

/// A file of assets/tracks, measured along the bricks that the race engine builds from it, in the units of
/// the 1280 x 800 picture. Making one needs a running platform.
struct SurveyedTrack {
    static constexpr double STEP = 4;

    /// A point of the road's centre line. The road is all that lies within half its width of one.
    struct Station {
        Point at;
        double distance = 0; ///< from the start line
        bool raised = false;
    };

    /// `name` is the file's, without its extension.
    explicit SurveyedTrack(const std::string& name);

    /// From the road's edge to the nearest point of the box; negative where the box lies on the road.
    double clearanceOf(const Rectangle& box) const;

    /// How much road lies between two stations, the shorter way round.
    double apart(const Station& one, const Station& other) const;

    int rails = 0;
    double width = 0;
    double length = 0;
    double widestJoint = 0; ///< between the end of a lane and its beginning on the next brick
    bool hasHalfCurves = false;
    bool leavesTheGround = false; ///< over a bridge or through a tunnel
    std::vector<Station> stations;
    std::vector<Point> lapTexts;
};

double distanceBetween(Point one, Point other);

} // namespace rampiro
