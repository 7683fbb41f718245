/*
 * Turns a track's XML into bricks and settings, and throws at the first value that it can't
 * accept. buildBricks() hands each brick element to readBrick(), which picks the class, and then
 * chains the headings so that the bricks follow one another. The result of numberOfRails() must be
 * stored in TrackBrick::RAILS before buildBricks() runs, since crossings are checked against that
 * shared value.
 */
#include "com/project/slot_car_racing/tracks/TrackConfiguration.hpp"

#include "com/project/slot_car_racing/tracks/bricks/CrossTrackBrick.hpp"
#include "com/project/slot_car_racing/tracks/bricks/HalfRightAngleTrackBrick.hpp"
#include "com/project/slot_car_racing/tracks/bricks/RightAngleTrackBrick.hpp"
#include "com/project/slot_car_racing/tracks/bricks/StartTrackBrick.hpp"
#include "platform/core/Strings.hpp"

namespace rampiro {
namespace {

/// Far beyond any screen, and small enough for whole lengths to add up safely.
constexpr double LARGEST_NUMBER = 1e6;

/// A value that is left out is 0.
double readNumber(const std::string& text, const std::string& name) {
    const std::optional<double> number = trimmed(text).empty() ? 0.0 : parseNumber(text);
    if (!number || std::abs(*number) > LARGEST_NUMBER) {
        throw BadTrackConfiguration("<" + name + "> is not a number in range");
    }
    return *number;
}

double readLength(const Xml& brick) {
    const double length = readNumber(brick.childText("length"), "length");
    if (length < 0) {
        throw BadTrackConfiguration("a straight has a negative length");
    }
    return length;
}

std::shared_ptr<TrackBrick> readCrossing(const Xml& brick) {
    if (brick.child("switchRail") == nullptr) {
        return std::make_shared<CrossTrackBrick>();
    }

    // An integer that can't be read stays empty here and is turned down by isLane below.
    const std::optional<int> one = parseInteger(brick.childText("switchRail"));
    const std::optional<int> other = parseInteger(brick.childText("withRail"));
    if (one == CrossTrackBrick::EVERY_LANE && other == CrossTrackBrick::EVERY_LANE) {
        return std::make_shared<CrossTrackBrick>();
    }

    const auto isLane = [](std::optional<int> lane) {
        return lane && *lane >= 0 && *lane < TrackBrick::RAILS;
    };
    if (!isLane(one) || !isLane(other)) {
        throw BadTrackConfiguration("a crossing names a lane that the track does not have");
    }
    if (std::abs(*one - *other) != 1) {
        throw BadTrackConfiguration("the lanes of a crossing are not neighbours");
    }
    return std::make_shared<CrossTrackBrick>(*one, *other);
}

std::shared_ptr<TrackBrick> readBrick(const Xml& brick) {
    const std::string kind = brick.childText("className");
    // Text other than exactly "true", such as "1", counts as false, unlike slideDisabled, which
    // wants "1".
    const bool right = brick.childText("right") == "true";

    if (kind == "StartTrackBrick") {
        return std::make_shared<StartTrackBrick>(readLength(brick));
    }
    if (kind == "LinearTrackBrick") {
        return std::make_shared<LinearTrackBrick>(readLength(brick));
    }
    if (kind == "HalfRightAngleTrackBrick") {
        return std::make_shared<HalfRightAngleTrackBrick>(right);
    }
    if (kind == "RightAngleTrackBrick") {
        return std::make_shared<RightAngleTrackBrick>(right);
    }
    if (kind == "CrossTrackBrick") {
        return readCrossing(brick);
    }
    throw BadTrackConfiguration("\"" + kind + "\" is not a kind of brick");
}

} // namespace

int TrackConfiguration::numberOfRails() const {
    // A setting that is missing or unreadable becomes 0 and so fails the check below.
    const int rails = parseInteger(setting("track", "numberOfRails")).value_or(0);
    if (rails != 2 && rails != 4) {
        throw BadTrackConfiguration("<numberOfRails> is neither 2 nor 4");
    }
    return rails;
}

int TrackConfiguration::laps() const {
    // A fraction is cut off, so 3.9 gives 3 laps. The range check in readNumber() keeps the cast
    // within an int.
    return static_cast<int>(readNumber(setting("race", "laps"), "laps"));
}

std::vector<std::shared_ptr<TrackBrick>> TrackConfiguration::buildBricks() const {
    std::vector<std::shared_ptr<TrackBrick>> bricks;
    double heading = readNumber(setting("track", "rotation"), "rotation");
    double length = 0;

    for (const Xml* element : _root.descendants("brick")) {
        const auto& brick = bricks.emplace_back(readBrick(*element));
        // A brick that switches rails has slides disabled whatever the XML says.
        brick->slideDisabled = brick->switchRails || element->childText("slideDisabled") == "1";
        brick->setPosition(
            {readNumber(element->childText("x"), "x"), readNumber(element->childText("y"), "y")});
        brick->setRotation(heading);
        // A brick is placed at the heading before its own turn: starting from 90, a first brick
        // that turns by 45 leaves the second at 135.
        heading += brick->turn();
        length += brick->getInputRailLength(0);
    }

    // TrackController adds up lap after lap until it reaches a car's position, which would go on
    // forever with a length of 0. A track without bricks ends here too.
    if (length == 0) {
        throw BadTrackConfiguration("the track has no length");
    }
    return bricks;
}

std::string TrackConfiguration::setting(std::string_view group, std::string_view name) const {
    const Xml* element = _root.child(group);
    return element ? element->childText(name) : std::string();
}

} // namespace rampiro
