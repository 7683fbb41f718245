#pragma once

#include "platform/geom/Rectangle.hpp"

#include <cmath>
#include <numbers>
#include <optional>

namespace rampiro {

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

/// To the nearest whole number, halves toward positive infinity.
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty). Each operation comes after those already in the matrix;
/// positive angles turn clockwise on the screen.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    void translate(double x, double y);
    void scale(double x, double y);
    void rotate(double radians);

    /// This transformation, then the outer one.
    Matrix then(const Matrix& outer) const;

    /// None when the matrix flattens the plane.
    std::optional<Matrix> inverted() const;

    double rotationRadians() const { return std::atan2(b, a); }
    Point transformPoint(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }

    /// The upright rectangle around the transformed one.
    Rectangle transformBounds(const Rectangle& rectangle) const;

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace rampiro
