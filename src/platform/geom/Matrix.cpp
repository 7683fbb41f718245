/*
 * Builds, combines and inverts the affine maps that place objects. Scaling and rotating go through
 * then(), which puts the new step after the existing ones.
 */
#include "platform/geom/Matrix.hpp"

#include <algorithm>

namespace rampiro {

void Matrix::translate(double x, double y) {
    tx += x;
    ty += y;
}

void Matrix::scale(double x, double y) {
    *this = then({x, 0, 0, y, 0, 0});
}

void Matrix::rotate(double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    *this = then({cosine, sine, -sine, cosine, 0, 0});
}

Matrix Matrix::then(const Matrix& outer) const {
    // The old offset goes through the outer map too: a translation by (10, 0) followed by a scale
    // of 2 leaves tx at 20.
    const Point origin = outer.transformPoint({tx, ty});
    return {a * outer.a + b * outer.c,
            a * outer.b + b * outer.d,
            c * outer.a + d * outer.c,
            c * outer.b + d * outer.d,
            origin.x,
            origin.y};
}

std::optional<Matrix> Matrix::inverted() const {
    const double determinant = a * d - b * c;
    if (determinant == 0) {
        return std::nullopt;
    }
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

// Adds up the two transformed edges instead of mapping four corners; an edge that points left or
// up moves the origin. A 10 by 20 rectangle at (0, 0), turned by 90 degrees, gives x -20, y 0,
// width 20, height 10.
Rectangle Matrix::transformBounds(const Rectangle& rectangle) const {
    const Point corner = transformPoint({rectangle.x, rectangle.y});
    const Point across{a * rectangle.width, b * rectangle.width};
    const Point down{c * rectangle.height, d * rectangle.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

} // namespace rampiro
