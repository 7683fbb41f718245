/*
 * Fills the rectangle of contentBounds(), with the fill's own alpha multiplied into the paint's;
 * at zero nothing is drawn.
 */
#include "platform/display/Shape.hpp"

#include "platform/host/Graphics.hpp"

namespace rampiro {

void Shape::draw(Surface& surface, const Paint& paint) {
    if (_fillAlpha > 0) {
        surface.fillRectangle(contentBounds(), _color, {paint.matrix, paint.alpha * _fillAlpha, paint.clip});
    }
}

} // namespace rampiro
