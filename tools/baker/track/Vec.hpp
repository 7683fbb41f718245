#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rampiro::baker::track {

constexpr float PI = std::numbers::pi_v<float>;

/// A point or a direction in the 1280 x 800 reference picture, where y grows downward.
struct Vec {
    float x = 0;
    float y = 0;

    Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
    Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
    Vec operator*(float factor) const { return {x * factor, y * factor}; }
    float dot(Vec other) const { return x * other.x + y * other.y; }
    float length() const { return std::sqrt(dot(*this)); }
};

/// A clockwise turn, with its sine and cosine worked out once.
class Turn {
public:
    explicit Turn(float degrees = 0)
        : _cos(std::cos(degrees * PI / 180)), _sin(std::sin(degrees * PI / 180)) {}

    Vec apply(Vec v) const { return {v.x * _cos - v.y * _sin, v.x * _sin + v.y * _cos}; }
    Vec undo(Vec v) const { return {v.x * _cos + v.y * _sin, v.y * _cos - v.x * _sin}; }

private:
    float _cos;
    float _sin;
};

/// An upright rectangle; it holds nothing until a point is added.
struct Box {
    Vec low{1e9F, 1e9F};
    Vec high{-1e9F, -1e9F};

    void add(Vec p) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    bool empty() const { return low.x > high.x; }
    Box grown(float margin) const { return {low - Vec{margin, margin}, high + Vec{margin, margin}}; }
};

inline float saturate(float value) {
    return std::min(std::max(value, 0.0F), 1.0F);
}

template <typename T>
T mix(T from, T to, float share) {
    return from + (to - from) * share;
}

/// Eases from 0 at `from` to 1 at `to`; `from` may be the larger.
inline float ramp(float from, float to, float value) {
    const float t = saturate((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

inline int floorToInt(float value) {
    const int cut = static_cast<int>(value);
    return value < static_cast<float>(cut) ? cut - 1 : cut;
}

inline float fraction(float value) {
    return value - static_cast<float>(floorToInt(value));
}

/// How far `value` is from the nearest multiple of `period`.
inline float offBeat(float value, float period) {
    return std::abs(fraction(value / period + 0.5F) - 0.5F) * period;
}

inline float distanceToSegment(Vec p, Vec from, Vec to) {
    const Vec span = to - from;
    const float share = saturate((p - from).dot(span) / std::max(span.dot(span), 1e-6F));
    return (p - from - span * share).length();
}

} // namespace rampiro::baker::track
