/*
 * Measures a track from its XML file so that its geometry can be examined. The constructor builds
 * the bricks and walks them in driving order, laying stations along the centre line and noting the
 * widest joint. The queries then work on the stations alone, with distances counted from the start
 * of the first brick.
 */
#include "SurveyedTrack.hpp"

#include "com/project/slot_car_racing/race/SlotCarsRaceSnapshot.hpp"
#include "com/project/slot_car_racing/tracks/TrackConfiguration.hpp"
#include "com/project/slot_car_racing/tracks/bricks/RailSpacing.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace rampiro {
namespace {

Xml readTrack(const std::string& name) {
    std::ostringstream text;
    text << std::ifstream(RAMPIRO_SOURCE_DIR "/assets/tracks/" + name + ".xml").rdbuf();
    return Xml::parse(text.str());
}

/// Where a car is when it has driven that share of a lane.
Point pointOn(TrackBrick& brick, int lane, double share) {
    SlotCarsRaceSnapshot snapshot;
    snapshot.inputRail = lane;
    snapshot.position = share * brick.getInputRailLength(lane);
    brick.fillSlotCarsRaceSnapshot(snapshot);
    return brick.localToGlobal(snapshot.coordinates);
}

double jointBetween(TrackBrick& brick, TrackBrick& next) {
    double widest = 0;
    for (int lane = 0; lane < TrackBrick::RAILS; ++lane) {
        // A lane may leave the brick on another rail, so its end is compared with the next brick's
        // entry on that rail.
        const Point entry = pointOn(next, brick.outputRailOf(lane), 0);
        widest = std::max(widest, distanceBetween(pointOn(brick, lane, 1), entry));
    }
    return widest;
}

void addStations(SurveyedTrack& track, TrackBrick& brick, bool raised) {
    const int lastLane = track.rails - 1;
    // The outer lanes differ in length on a curve, so the centre line takes their mean: 100 and
    // 140 give 120. A station 60 along it lies midway between the points halfway down each lane.
    const double length = (brick.getInputRailLength(0) + brick.getInputRailLength(lastLane)) / 2;
    // The end itself is left out, because the next brick puts a station there. Stations start
    // afresh with each brick, so the last gap in one may be shorter than STEP.
    for (double along = 0; along < length; along += SurveyedTrack::STEP) {
        const Point sum = pointOn(brick, 0, along / length) + pointOn(brick, lastLane, along / length);
        track.stations.push_back({{sum.x / 2, sum.y / 2}, track.length + along, raised});
    }
    track.length += length;
}

} // namespace

SurveyedTrack::SurveyedTrack(const std::string& name) {
    const Xml root = readTrack(name);
    const TrackConfiguration configuration(root);
    // RAILS is static and shared by all bricks: surveying a track changes it for the whole
    // process. jointBetween() loops up to it, so it is set before the bricks are measured.
    rails = TrackBrick::RAILS = configuration.numberOfRails();
    useRailSpacingFor(rails);
    // With outer lanes at 10 and 30 this gives 40: the 20 between them and 10 beyond each.
    width = TrackBrick::laneX(rails - 1) + TrackBrick::laneX(0);

    const std::vector bricks = configuration.buildBricks();
    const std::vector elements = root.descendants("brick");
    for (std::size_t i = 0; i < bricks.size(); ++i) {
        // Relies on buildBricks() giving one brick for each element, in the same order.
        const std::string level = elements[i]->childText("level");
        addStations(*this, *bricks[i], level == "1");
        // The remainder joins the last brick to the first, which closes the lap.
        widestJoint = std::max(widestJoint, jointBetween(*bricks[i], *bricks[(i + 1) % bricks.size()]));
        hasHalfCurves = hasHalfCurves || std::abs(bricks[i]->turn()) == 45;
        leavesTheGround = leavesTheGround || !level.empty();
    }
    for (const Xml* at : root.descendants("at")) {
        lapTexts.push_back({std::stod(at->childText("x")), std::stod(at->childText("y"))});
    }
}

// Clamping a station into the box gives the box's nearest point. For a box reaching to x = 10, a
// station level with it at x = 15 is 5 away, and a track 4 wide leaves 3. A negative result means
// that the track overlaps the box.
double SurveyedTrack::clearanceOf(const Rectangle& box) const {
    double nearest = INFINITY;
    for (const Station& station : stations) {
        const Point inBox{std::clamp(station.at.x, box.x, box.right()),
                          std::clamp(station.at.y, box.y, box.bottom())};
        nearest = std::min(nearest, distanceBetween(station.at, inBox));
    }
    return nearest - width / 2;
}

// The shorter way round the lap: on a length of 100, stations at 5 and 95 are 10 apart, not 90.
double SurveyedTrack::apart(const Station& one, const Station& other) const {
    const double direct = std::abs(one.distance - other.distance);
    return std::min(direct, length - direct);
}

double distanceBetween(Point one, Point other) {
    return std::hypot(one.x - other.x, one.y - other.y);
}

} // namespace rampiro
