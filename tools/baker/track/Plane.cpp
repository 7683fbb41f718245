/*
 * Running sums make the blur cost the same per cell for any radius, and two sweeps over a grid of
 * rim points give the depth inside a shape. The depth is measured to points placed between cells,
 * so it changes smoothly where the coverage has soft edges.
 */
#include "baker/track/Plane.hpp"

namespace rampiro::baker::track {
namespace {

// The sum covers x - radius to x + radius, with edge values repeated outside. `to` must be another
// plane, because values that leave the sum are read again after their cell has been passed.
void averageRows(const Plane<float>& from, Plane<float>& to, int radius) {
    const float weight = 1.0F / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < from.height(); ++y) {
        float sum = 0;
        for (int x = -radius; x <= radius; ++x) {
            sum += from.clamped(x, y);
        }
        for (int x = 0; x < from.width(); ++x) {
            to(x, y) = sum * weight;
            sum += from(std::min(x + radius + 1, from.width() - 1), y) - from(std::max(x - radius, 0), y);
        }
    }
}

// One sum per column is kept, so the grid is still walked row by row in memory order.
void averageColumns(const Plane<float>& from, Plane<float>& to, int radius) {
    const float weight = 1.0F / static_cast<float>(2 * radius + 1);
    std::vector<float> sums(from.width());
    for (int y = -radius; y <= radius; ++y) {
        for (int x = 0; x < from.width(); ++x) {
            sums[x] += from.clamped(x, y);
        }
    }
    for (int y = 0; y < from.height(); ++y) {
        const int entering = std::min(y + radius + 1, from.height() - 1);
        const int leaving = std::max(y - radius, 0);
        for (int x = 0; x < from.width(); ++x) {
            to(x, y) = sums[x] * weight;
            sums[x] += from(x, entering) - from(x, leaving);
        }
    }
}

/// Offers each cell the nearest rim points of the neighbours already visited, going one way through the grid.
void spreadNearest(Plane<Vec>& nearest, int step) {
    const int width = nearest.width();
    const int height = nearest.height();
    // The distance is measured afresh from this cell to the rim point itself, so no error adds up
    // from cell to cell.
    const auto offer = [&](int x, int y, int fromX, int fromY) {
        const Vec here{static_cast<float>(x), static_cast<float>(y)};
        const Vec candidate = nearest.clamped(fromX, fromY);
        if ((candidate - here).dot(candidate - here) < (nearest(x, y) - here).dot(nearest(x, y) - here)) {
            nearest(x, y) = candidate;
        }
    };
    for (int y = step > 0 ? 0 : height - 1; y >= 0 && y < height; y += step) {
        for (int x = 0; x < width; ++x) {
            offer(x, y, x - 1, y);
            offer(x, y, x - 1, y - step);
            offer(x, y, x, y - step);
            offer(x, y, x + 1, y - step);
        }
        // Rim points to the right in the same row can be passed on only by going back through it.
        for (int x = width - 1; x >= 0; --x) {
            offer(x, y, x + 1, y);
        }
    }
}

} // namespace

// Two equal averages in a row make the triangle: radius 1 gives the weights 1, 2, 3, 2, 1 out of
// 9.
void blur(Plane<float>& plane, int radius) {
    Plane<float> between(plane.width(), plane.height());
    for (int pass = 0; pass < 2; ++pass) {
        averageRows(plane, between, radius);
        averageColumns(between, plane, radius);
    }
}

Plane<float> depthInside(const Plane<float>& coverage) {
    constexpr float FAR = 1e5F;
    constexpr float RIM_SLOPE = 0.2F;
    Plane<Vec> nearest(coverage.width(), coverage.height(), {FAR, FAR});
    for (int y = 0; y < coverage.height(); ++y) {
        for (int x = 0; x < coverage.width(); ++x) {
            // A partly covered cell tells where the rim runs to a fraction of a cell, which keeps domes
            // smooth.
            const Vec inward = slopeAt(coverage, x, y);
            const Vec here{static_cast<float>(x), static_cast<float>(y)};
            if (inward.length() > RIM_SLOPE) {
                // The step has length 0.5 - coverage along the slope: a cell covered by 0.75 puts
                // the rim a quarter of a cell outward.
                nearest(x, y) = here + inward * ((0.5F - coverage(x, y)) / inward.length());
            } else if (coverage(x, y) < 0.5F) {
                nearest(x, y) = here;
            }
        }
    }
    // Downward first, then upward, so that rim points from both sides reach each cell.
    spreadNearest(nearest, 1);
    spreadNearest(nearest, -1);

    Plane<float> depth(coverage.width(), coverage.height());
    for (int y = 0; y < depth.height(); ++y) {
        for (int x = 0; x < depth.width(); ++x) {
            const Vec here{static_cast<float>(x), static_cast<float>(y)};
            depth(x, y) = coverage(x, y) < 0.5F ? coverage(x, y) - 0.5F : (nearest(x, y) - here).length();
        }
    }
    return depth;
}

} // namespace rampiro::baker::track
