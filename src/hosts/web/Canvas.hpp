/*
 * Serves the platform as its source of pictures, its measure of text and its drawing surface, all
 * through one script object. Opening and measuring can be asked for directly, while drawing
 * happens within a frame.
 */
#pragma once

#include "hosts/web/Script.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Graphics.hpp"

namespace rampiro::web {

/// Pictures, fonts and drawing, all the browser's own, through page/painter.js.
class Canvas : public Pictures, public Fonts, private Surface {
public:
    explicit Canvas(Script painter) : _painter(std::move(painter)) {}

    void render(Stage& stage);

    std::unique_ptr<Picture> open(SharedBytes encoded) override;
    void measure(SharedBytes encoded, std::function<void(std::optional<Size>)> answer) override;
    double advance(std::string_view text, const Font& font) override;

private:
    // Private like the Surface base, so outside callers cannot draw directly; render is what hands
    // this object to a stage.
    void drawPicture(Picture& picture, const Rectangle& part, const Rectangle& place,
                     const Paint& paint) override;
    void fillRectangle(const Rectangle& place, Color color, const Paint& paint) override;
    void drawText(std::string_view text, const Font& font, Color color, Point origin,
                  const Paint& paint) override;
    void setPaint(const Paint& paint);

    Script _painter;
};

} // namespace rampiro::web
