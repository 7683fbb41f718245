#pragma once

#include "hosts/native/EncodedPictures.hpp"
#include "hosts/native/TextureCache.hpp"
#include "hosts/native/TtfFonts.hpp"
#include "platform/display/Stage.hpp"

#include <tuple>

namespace rampiro::native {

/// Draws a stage with an SDL renderer, which must outlive it. Pictures and texts are turned into textures of
/// about the size at which they show, and whatever stands upright is laid on whole pixels, so it is sharp and
/// leaves no seams. Things can be moved, stretched, mirrored and turned, but not sheared.
class SdlSurface : private Surface {
public:
    SdlSurface(SDL_Renderer& renderer, TtfFonts& fonts);

    /// Stretches the stage over an area of the renderer's pixels, with black around it.
    void render(Stage& stage, const SDL_Rect& area);

    /// For when the graphics device has lost them.
    void dropTextures();

private:
    /// The file's address, which the rendition keeps in use, and how often the picture is halved.
    using PictureKey = std::pair<const char*, int>;

    /// The text, its size in pixels, and whether it is bold and italic.
    using TextKey = std::tuple<std::string, double, bool, bool>;

    void drawPicture(Picture& picture, const Rectangle& part, const Rectangle& place,
                     const Paint& paint) override;
    void fillRectangle(const Rectangle& place, Color color, const Paint& paint) override;
    void drawText(std::string_view text, const Font& font, Color color, Point origin,
                  const Paint& paint) override;

    const Rendition& renditionOf(const EncodedPicture& picture, double scale);
    const Rendition& renditionOf(std::string_view text, const Font& pixelFont);
    Rendition upload(const Pixels& pixels);
    bool prepare(const Rectangle& place, const Paint& paint);
    void copy(const Rendition& rendition, const SDL_Rect& source, const Rectangle& place,
              const Matrix& toPixels, double alpha);

    SDL_Renderer* _renderer;
    TtfFonts& _fonts;
    Matrix _stageToPixels;
    Rectangle _stageArea;
    TextureCache<PictureKey> _pictures;
    TextureCache<TextKey> _texts;
};

} // namespace rampiro::native
