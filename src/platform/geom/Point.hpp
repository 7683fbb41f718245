/*
 * Plain pairs of coordinates and of lengths, zero by default; equality compares the doubles
 * exactly, so values that differ only by rounding are unequal.
 */
#pragma once

namespace rampiro {

/// In stage units; y grows downward.
struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

} // namespace rampiro
