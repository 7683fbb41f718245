/*
 * Passes pictures, text measurement and drawing on to a painter object in the page. For a frame,
 * render announces the start and hands this canvas to the stage, whose drawing arrives at the
 * three drawing methods. Each of these sends the paint first and the shape after it, so the page
 * must keep the paint between the two calls.
 */
#include "hosts/web/Canvas.hpp"

namespace rampiro::web {

namespace {

// Ties the page's own picture object to the platform's type, so that it can come back with a draw
// call.
struct PagePicture : Picture {
    explicit PagePicture(Script opened) : picture(std::move(opened)) {}

    Script picture;
};

} // namespace

void Canvas::render(Stage& stage) {
    _painter.call<void>("beginFrame");
    stage.render(*this);
}

std::unique_ptr<Picture> Canvas::open(SharedBytes encoded) {
    return std::make_unique<PagePicture>(_painter["pictures"].call<Script>("open", viewOf(encoded.bytes)));
}

void Canvas::measure(SharedBytes encoded, std::function<void(std::optional<Size>)> answer) {
    // The callback takes over the handler, so it can still answer after this method has returned.
    // A null from the page means that no size was found.
    const Script answered = callback([answer = std::move(answer)](const Script& size) {
        answer(size.isNull() ? std::nullopt
                             : std::optional(Size{size["width"].as<double>(), size["height"].as<double>()}));
    });
    _painter["pictures"].call<void>("measure", viewOf(encoded.bytes), answered);
}

double Canvas::advance(std::string_view text, const Font& font) {
    return _painter.call<double>("advance", std::string(text), font.size, font.bold, font.italic);
}

void Canvas::drawPicture(Picture& picture, const Rectangle& part, const Rectangle& place,
                         const Paint& paint) {
    setPaint(paint);
    // Unchecked: the picture must be one that this class opened.
    _painter.call<void>("drawPicture", static_cast<PagePicture&>(picture).picture, part.x, part.y, part.width,
                        part.height, place.x, place.y, place.width, place.height);
}

void Canvas::fillRectangle(const Rectangle& place, Color color, const Paint& paint) {
    setPaint(paint);
    // The colour carries no transparency; that went ahead with the paint.
    _painter.call<void>("fillRectangle", place.x, place.y, place.width, place.height, colorToString(color));
}

void Canvas::drawText(std::string_view text, const Font& font, Color color, Point origin,
                      const Paint& paint) {
    setPaint(paint);
    _painter.call<void>("drawText", std::string(text), font.size, font.bold, font.italic,
                        colorToString(color), origin.x, origin.y);
}

void Canvas::setPaint(const Paint& paint) {
    const Matrix& matrix = paint.matrix;
    _painter.call<void>("setPaint", matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty,
                        paint.alpha);
    // The clip is in the stage's coordinates, not in those of the matrix. It goes in a call of its
    // own, and only when there is one.
    if (const auto& clip = paint.clip) {
        _painter.call<void>("setClip", clip->x, clip->y, clip->width, clip->height);
    }
}

} // namespace rampiro::web
