/*
 * Shapes read from an element and its children are combined into one signed depth, positive inside
 * and negative outside. Each shape is a box plus a function that gives its depth at a point;
 * outlines and curves are worked out once, when it is read. The shapes are then applied in
 * document order, some adding and some cutting, over the joint box grown by `reach`.
 */
#include "baker/track/Region.hpp"

namespace rampiro::baker::track {
namespace {

// Stands for "no limit yet" when depths are compared, so it must exceed any real distance.
constexpr float DEEP = 1e4F;

Box boxAround(const std::vector<Vec>& points) {
    Box box;
    for (const Vec point : points) {
        box.add(point);
    }
    return box;
}

// Combines the distance to the nearest edge with a count of the edges crossed to the right of the
// point; an odd count means inside. Needs at least one corner.
float depthInPolygon(const std::vector<Vec>& corners, Vec p) {
    float nearest = DEEP;
    bool inside = false;
    // Starting from the last corner closes the outline.
    Vec from = corners.back();
    for (const Vec to : corners) {
        nearest = std::min(nearest, distanceToSegment(p, from, to));
        // The first test is true only if the edge's ends lie on different sides of the point's
        // height, so the division cannot be by zero. For an edge from (0, 0) to (10, 10) and a
        // point at height 4, the crossing is at x = 4.
        if ((from.y > p.y) != (to.y > p.y) && p.x < mix(from.x, to.x, (p.y - from.y) / (to.y - from.y))) {
            inside = !inside;
        }
        from = to;
    }
    return inside ? nearest : -nearest;
}

/// The stroke's width goes from `widths.x` at its start to `widths.y` at its end.
float depthInStroke(const std::vector<Vec>& line, Vec widths, Vec p) {
    float deepest = -DEEP;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float width = mix(widths.x, widths.y, static_cast<float>(i) / static_cast<float>(line.size()));
        // The deepest segment wins, which rounds the joints and the ends.
        deepest = std::max(deepest, width / 2 - distanceToSegment(p, line[i - 1], line[i]));
    }
    return deepest;
}

std::vector<Vec> outlineOf(const Element& element) {
    constexpr int ELLIPSE_STEP = 9; // degrees
    // Points are used as they stand; `at` and `angle` apply only to rectangles and ellipses.
    if (element.has("points")) {
        return Region::curve(element, "points", true);
    }
    std::vector<Vec> outline;
    if (element.has("size")) {
        const Vec half = element.pair("size") * 0.5F;
        outline = {half, {-half.x, half.y}, half * -1, {half.x, -half.y}};
    } else {
        const Vec radius = element.pair("radius");
        for (int degrees = 0; degrees < 360; degrees += ELLIPSE_STEP) {
            const Vec spoke = Turn(static_cast<float>(degrees)).apply({1, 0});
            outline.push_back({spoke.x * radius.x, spoke.y * radius.y});
        }
    }
    for (Vec& point : outline) {
        // Turned about its own centre first and then moved, so `angle` does not shift the shape.
        point = element.pair("at") + Turn(element.number("angle")).apply(point);
    }
    return outline;
}

bool hasShape(const Element& element) {
    constexpr const char* KINDS[] = {"points", "line", "radius", "size", "road", "tunnel"};
    return std::ranges::any_of(KINDS, [&](const char* kind) { return element.has(kind); });
}

/// The Catmull-Rom curve from `b` to `c`.
Vec spline(Vec a, Vec b, Vec c, Vec d, float t) {
    // At t = 0 this gives `b` and at t = 1 it gives `c`, so neighbouring spans meet at the given
    // points.
    return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

} // namespace

Region::Region(const Element& element, const Site& site, float reach)
    : Region(readShapes(element, site), reach) {}

Region::Region(const std::vector<Shape>& shapes, float reach)
    : _bounds(boundsOf(shapes).grown(reach)), _depths(_bounds, [&](Vec p) {
          float depth = -DEEP;
          for (const Shape& shape : shapes) {
              // A cut limits the depth to the distance from its own edge. Where the depth was 10,
              // a point 3 inside the cut gets -3 and one 4 outside it gets 4. A later shape can
              // fill a cut again.
              depth = shape.cuts ? std::min(depth, -shape.depthAt(p)) : std::max(depth, shape.depthAt(p));
          }
          return depth;
      }) {}

std::vector<Vec> Region::curve(const Element& element, const char* attribute, bool closed) {
    constexpr int STEPS = 7;
    std::vector<Vec> points = element.points(attribute);
    const int count = static_cast<int>(points.size());
    if (count < 2) {
        element.fail("a curve needs two points or more");
    }
    if (element.flag("sharp")) {
        return points;
    }
    const auto point = [&](int i) {
        // Closed curves wrap round, and adding `count` keeps the index for -1 from going negative.
        // Open ones repeat their end points.
        return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    std::vector<Vec> curve{points.front()};
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        // Begins at 1 because step 0 would repeat the end of the span before. Four points give 22
        // on an open curve and 29 on a closed one, whose last equals its first.
        for (int step = 1; step <= STEPS; ++step) {
            curve.push_back(
                spline(point(i - 1), point(i), point(i + 1), point(i + 2), static_cast<float>(step) / STEPS));
        }
    }
    return curve;
}

// The element's own shape comes first and is not a cut; children follow in order and may be.
std::vector<Region::Shape> Region::readShapes(const Element& element, const Site& site) {
    std::vector<Shape> shapes;
    if (hasShape(element)) {
        shapes.push_back(readShape(element, site));
    }
    for (const Element& child : element.children()) {
        if (!hasShape(child)) {
            child.fail("this is not a shape");
        }
        shapes.push_back(readShape(child, site));
        shapes.back().cuts = child.flag("cut");
    }
    // A cut needs something to cut from, so a list that is empty or begins with one starts from
    // the whole diorama.
    if (shapes.empty() || shapes.front().cuts) {
        shapes.insert(shapes.begin(), {Diorama::WHOLE, [](Vec) { return DEEP; }});
    }
    return shapes;
}

// If an element has several kinds of shape, the first one tested here counts.
Region::Shape Region::readShape(const Element& element, const Site& site) {
    if (element.has("road")) {
        // The depth is how much nearer than `spread` the open road is. `site` is held by reference
        // and must outlive the shape.
        return {Diorama::WHOLE,
                [&site, spread = element.number("road")](Vec p) { return spread - site.toOpenRoad(p); }};
    }
    if (element.has("tunnel")) {
        const Road::Run run = site.coveredRun(element);
        const float spread = element.number("spread", 40);
        return {track::boundsOf(run).grown(spread), [=](Vec p) { return spread - distanceTo(run, p); }};
    }
    if (element.has("line")) {
        const std::vector<Vec> line = curve(element, "line", false);
        const Vec widths = element.pair("width", {16, 16});
        // Half the greater width covers the stroke at its widest point.
        return {boxAround(line).grown(std::max(widths.x, widths.y) / 2),
                [=](Vec p) { return depthInStroke(line, widths, p); }};
    }
    const std::vector<Vec> outline = outlineOf(element);
    return {boxAround(outline), [=](Vec p) { return depthInPolygon(outline, p); }};
}

// Cuts are left out, because they can only take area away.
Box Region::boundsOf(const std::vector<Shape>& shapes) {
    Box box;
    for (const Shape& shape : shapes) {
        if (!shape.cuts) {
            box.add(shape.bounds.low);
            box.add(shape.bounds.high);
        }
    }
    return box;
}

} // namespace rampiro::baker::track
