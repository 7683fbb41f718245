#pragma once

#include "framework/core/StaticOnly.hpp"
#include "platform/geom/Matrix.hpp"

namespace rampiro {

/// Gives a matrix an absolute scale or rotation (in degrees) while one point stays in place. An external
/// point is in the parent's coordinates and an internal one in the object's own.
class MatrixUtil : public StaticOnly<MatrixUtil> {
public:
    /// The entries a and d become the scales, even when the matrix also turns.
    static void scaleAroundExternalPoint(Matrix& matrix, Point point, double scaleX, double scaleY);
    static void scaleAroundInternalPoint(Matrix& matrix, Point point, double scaleX, double scaleY);
    static void rotateAroundExternalPoint(Matrix& matrix, Point point, double degrees);
    static void rotateAroundInternalPoint(Matrix& matrix, Point point, double degrees);
};

} // namespace rampiro
