/*
 * Turns a wanted absolute scale or angle into the relative step that the matrix still lacks, and
 * applies it with the fixed point moved to the origin and back.
 */
#include "framework/utils/MatrixUtil.hpp"

#include "platform/core/Trace.hpp"

namespace rampiro {

void MatrixUtil::scaleAroundExternalPoint(Matrix& matrix, Point point, double scaleX, double scaleY) {
    if (scaleX == 0 || scaleY == 0) {
        trace("0 scale values has bad effects on matrices");
    }
    // No factor leads away from a scale of 0, so such an axis gets its scale and keeps its place.
    const double factorX = matrix.a == 0 ? 1 : scaleX / matrix.a;
    // With d at 2 and a wanted scale of 3 the factor is 1.5.
    const double factorY = matrix.d == 0 ? 1 : scaleY / matrix.d;
    matrix.translate(-point.x, -point.y);
    matrix.scale(factorX, factorY);
    matrix.translate(point.x, point.y);
    // Set outright, since a factor of 1 leaves an entry of 0 as it was and a division may round.
    matrix.a = scaleX;
    matrix.d = scaleY;
}

void MatrixUtil::scaleAroundInternalPoint(Matrix& matrix, Point point, double scaleX, double scaleY) {
    // The point is carried through the matrix before anything changes it.
    scaleAroundExternalPoint(matrix, matrix.transformPoint(point), scaleX, scaleY);
}

void MatrixUtil::rotateAroundExternalPoint(Matrix& matrix, Point point, double degrees) {
    matrix.translate(-point.x, -point.y);
    // At 30 degrees with 90 wanted, it turns by 60.
    matrix.rotate(toRadians(degrees) - matrix.rotationRadians());
    matrix.translate(point.x, point.y);
}

void MatrixUtil::rotateAroundInternalPoint(Matrix& matrix, Point point, double degrees) {
    rotateAroundExternalPoint(matrix, matrix.transformPoint(point), degrees);
}

} // namespace rampiro
