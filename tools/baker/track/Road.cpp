/*
 * Reads the track configuration into a chain of bricks and answers questions about places on it.
 * The constructor carries the heading and the lap length from brick to brick, so each brick
 * depends on those before it. Afterwards the list is treated as a closed loop: neighbours, runs
 * and distances all wrap past its end. Runs point into the road's own list, and `neighbour` finds
 * a brick by its address, so it must be given a brick of this road and not a copy.
 */
#include "baker/track/Road.hpp"

#include "baker/media/Xml.hpp"

#include <charconv>
#include <stdexcept>

namespace rampiro::baker::track {
namespace {

constexpr float CROSSING_LENGTH = 74;
constexpr float CHICANE_RADIUS = 63;

struct BrickClass {
    std::string_view name;
    Brick::Kind kind;
    // Without a sign; `readBrick` takes the direction from the `right` node.
    float degrees;
};
constexpr BrickClass BRICK_CLASSES[] = {
    {"StartTrackBrick", Brick::Kind::Start, 0},           {"LinearTrackBrick", Brick::Kind::Straight, 0},
    {"HalfRightAngleTrackBrick", Brick::Kind::Curve, 45}, {"RightAngleTrackBrick", Brick::Kind::Curve, 90},
    {"CrossTrackBrick", Brick::Kind::Crossing, 0},
};

const BrickClass& classNamed(const std::string& name) {
    for (const BrickClass& brickClass : BRICK_CLASSES) {
        if (brickClass.name == name) {
            return brickClass;
        }
    }
    throw std::runtime_error("there is no brick called \"" + name + "\"");
}

std::string shortestText(pugi::xml_node number) {
    char text[32];
    // Adding zero turns a negative zero into the plain one.
    return {text, std::to_chars(text, std::end(text), number.text().as_double() + 0.0).ptr};
}

Vec pointOf(pugi::xml_node node) {
    return {node.child("x").text().as_float(), node.child("y").text().as_float()};
}

Brick readBrick(pugi::xml_node node, float width, float heading) {
    const std::string className = node.child_value("className");
    const BrickClass& brickClass = classNamed(className);
    // The name joins the class and both coordinates without separators: x 120.0 and y -0.0 end it
    // in "1200".
    Brick brick{.kind = brickClass.kind,
                .level = static_cast<Brick::Level>(std::clamp(node.child("level").text().as_int(), -1, 1)),
                .depthName = className + shortestText(node.child("x")) + shortestText(node.child("y")),
                .origin = pointOf(node),
                .turn = Turn(heading),
                .width = width,
                .length = node.child("length").text().as_float()};
    if (brick.kind == Brick::Kind::Curve) {
        const bool right = std::string_view(node.child_value("right")) == "true";
        brick.bend = (right ? 1 : -1) * brickClass.degrees * PI / 180;
        // The arc at half the road's width: a right angle on a road 62 wide is 1.571 * 31, about
        // 48.7 long.
        brick.length = std::abs(brick.bend) * width / 2;
    } else if (brick.kind == Brick::Kind::Crossing) {
        brick.length = CROSSING_LENGTH;
        // If either rail is missing this is -1, which `offSlot` takes to mean that the lanes cross
        // in pairs.
        brick.firstSwitch =
            std::min(node.child("switchRail").text().as_int(-1), node.child("withRail").text().as_int(-1));
    }
    return brick;
}

/// From an S-bend that moves one lane to the right, to a point given from the bend's entry.
float offChicane(float across, float along) {
    // The second half is the first one turned about the bend's middle. There the arc has moved 63
    // - sqrt(63² - 37²), about 12, which is half a lane, so the halves meet.
    if (along > CROSSING_LENGTH / 2) {
        return -offChicane(Road::LANE_SPACING - across,
                           std::min(CROSSING_LENGTH - along, CROSSING_LENGTH / 2));
    }
    return CHICANE_RADIUS - Vec{across - CHICANE_RADIUS, along}.length();
}

} // namespace

Road::Road(std::string_view configuration) {
    const pugi::xml_document document = parseXml(configuration, "the track configuration");
    const pugi::xml_node track = document.document_element().child("track");
    _lanes = track.child("numberOfRails").text().as_int();
    float heading = track.child("rotation").text().as_float();
    for (const pugi::xpath_node& found : document.select_nodes("//brick")) {
        // `laneOffset` reads `_lanes`, so the rails must be read before this. The width has the
        // same margin on both sides: 19 + 43 = 62 for two lanes, 27 + 99 = 126 for four.
        Brick& brick =
            _bricks.emplace_back(readBrick(found.node(), laneOffset(0) + laneOffset(_lanes - 1), heading));
        brick.start = _lapLength;
        _lapLength += brick.length;
        // Rounding to whole degrees keeps the errors of the conversion to radians from adding up
        // over the lap.
        heading += std::round(brick.bend * 180 / PI);
    }
    for (const pugi::xml_node at : track.child("lapTexts").children("at")) {
        _lapTexts.push_back(pointOf(at));
    }
    // Missing nodes read as zero or as nothing, so a document of another kind is caught here.
    // `neighbour` relies on there being a brick, because it divides by their count.
    if (_bricks.empty() || (_lanes != 2 && _lanes != 4) || std::ssize(_lapTexts) != _lanes) {
        throw std::runtime_error("a track needs bricks, 2 or 4 rails, and a lap text for each rail");
    }
}

float Road::laneOffset(int lane) const {
    return (_lanes == 2 ? 19.0F : 27.0F) + LANE_SPACING * static_cast<float>(lane);
}

const Brick& Road::neighbour(const Brick& brick, int steps) const {
    const auto count = std::ssize(_bricks);
    // The remainder of a negative number is negative, hence the second step: one back from brick 0
    // of 12 gives -1, then 11.
    return _bricks[((&brick - _bricks.data() + steps) % count + count) % count];
}

std::vector<Road::Run> Road::runs(Brick::Level level) const {
    std::vector<Run> runs;
    for (const Brick& first : _bricks) {
        // Starting only where the level changes keeps a run whole across the lap's start: bricks
        // 11, 0 and 1 of 12 form one run. A lap entirely on one level gives no runs, and the inner
        // loop can count on meeting another level.
        if (first.level == level && neighbour(first, -1).level != level) {
            Run& run = runs.emplace_back();
            for (const Brick* brick = &first; brick->level == level; brick = &neighbour(*brick, 1)) {
                run.push_back(brick);
            }
        }
    }
    return runs;
}

float Road::apart(float from, float to) const {
    return offBeat(to - from, _lapLength);
}

float Road::offSlot(const Brick& brick, const Brick::Spot& spot) const {
    float nearest = brick.width;
    for (int lane = 0; lane < _lanes; ++lane) {
        float off = spot.across - laneOffset(lane);
        if (brick.kind == Brick::Kind::Crossing) {
            // With a first switch of 1, lanes 1 and 2 get places 0 and 1 and swap, while lanes 0
            // and 3 get -1 and 2 and run straight.
            const int placeInPair = brick.firstSwitch < 0 ? lane % 2 : lane - brick.firstSwitch;
            if (placeInPair == 0) {
                off = offChicane(off, spot.along);
            } else if (placeInPair == 1) {
                // The right lane of the pair moves left, so the bend is measured in a mirror and
                // the sign turned back.
                off = -offChicane(-off, spot.along);
            }
        }
        nearest = std::abs(off) < std::abs(nearest) ? off : nearest;
    }
    return nearest;
}

float distanceTo(const Road::Run& run, Vec p) {
    // Also the answer for an empty run.
    float nearest = 1e4F;
    for (const Brick* brick : run) {
        // No part of a brick is farther than this from its origin, which spares measuring most of them.
        if ((p - brick->origin).length() - brick->width - brick->length < nearest) {
            nearest = std::min(nearest, brick->distanceTo(p));
        }
    }
    return nearest;
}

Box boundsOf(const Road::Run& run) {
    Box box;
    for (const Brick* brick : run) {
        box.add(brick->bounds().low);
        box.add(brick->bounds().high);
    }
    return box;
}

} // namespace rampiro::baker::track
