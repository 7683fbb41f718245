/*
 * Walks the stage twice, posing as the surface that it draws on. The first walk numbers the
 * drawings and notes where the last opaque picture that fills the stage comes; render() numbers
 * them again and passes on only that picture and what follows. Both walks must therefore make the
 * same calls in the same order.
 */
#include "hosts/native/CoverCuller.hpp"

#include "hosts/native/EncodedPictures.hpp"

namespace rampiro::native {

CoverCuller::CoverCuller(Stage& stage) : _stage(stage) {
    _stage.render(*this);
}

void CoverCuller::render(Surface& surface) {
    _surface = &surface;
    _drawings = 0;
    _stage.render(*this);
}

void CoverCuller::drawPicture(Picture& picture, const Rectangle& part, const Rectangle& place,
                              const Paint& paint) {
    if (_surface == nullptr && static_cast<const EncodedPicture&>(picture).opaque &&
        fillsStage(place, paint)) {
        // Noted before passesOn() counts this picture: with three drawings beneath, the value is 3
        // and the picture itself is still drawn.
        _covered = _drawings;
    }
    if (passesOn()) {
        _surface->drawPicture(picture, part, place, paint);
    }
}

void CoverCuller::fillRectangle(const Rectangle& place, Color color, const Paint& paint) {
    if (passesOn()) {
        _surface->fillRectangle(place, color, paint);
    }
}

void CoverCuller::drawText(std::string_view text, const Font& font, Color color, Point origin,
                           const Paint& paint) {
    if (passesOn()) {
        _surface->drawText(text, font, color, origin, paint);
    }
}

bool CoverCuller::fillsStage(const Rectangle& place, const Paint& paint) const {
    const Rectangle bounds = paint.matrix.transformBounds(place);
    // The bounds of a turned or skewed picture reach beyond its edges, so they would not prove
    // that it covers the corners.
    return paint.alpha >= 1 && !paint.clip && paint.matrix.b == 0 && paint.matrix.c == 0 && bounds.x <= 0 &&
           bounds.y <= 0 && bounds.right() >= _stage.stageWidth() && bounds.bottom() >= _stage.stageHeight();
}

} // namespace rampiro::native
