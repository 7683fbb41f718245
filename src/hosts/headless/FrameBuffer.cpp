/*
 * Draws a stage into memory and reads single pixels or a whole PNG back. The pixels, the software
 * renderer on them and the surface on that are replaced together when the stage's size in pixels
 * changes. pixelAt() and save() draw nothing themselves, so render() must come before them.
 */
#include "hosts/headless/FrameBuffer.hpp"

#include <SDL_image.h>

namespace rampiro::headless {

void FrameBuffer::render(Stage& stage) {
    const SDL_Rect area{0, 0, static_cast<int>(std::lround(stage.stageWidth() * _density)),
                        static_cast<int>(std::lround(stage.stageHeight() * _density))};
    if (!_pixels || _pixels->w != area.w || _pixels->h != area.h) {
        allocate(area.w, area.h);
        // New pixels hold nothing of the stage, which must be drawn even if it has not changed.
        stage.requestRender();
    }
    if (stage.needsRender()) {
        _surface->render(stage, area);
        // SDL may queue its drawing, and pixelAt() reads the memory without asking the renderer.
        SDL_RenderFlush(_renderer.get());
    }
}

Color FrameBuffer::pixelAt(Point stagePoint) const {
    constexpr Color WITHOUT_ALPHA = 0xFFFFFF;
    // At a density of 2, (10.75, 3) is pixel (21, 6). Rounding down keeps -0.25 off the stage,
    // where a plain cast would give pixel 0.
    const SDL_Point pixel{static_cast<int>(std::floor(stagePoint.x * _density)),
                          static_cast<int>(std::floor(stagePoint.y * _density))};
    if (const SDL_Rect all{0, 0, _pixels->w, _pixels->h}; SDL_PointInRect(&pixel, &all) == SDL_FALSE) {
        throw std::out_of_range("the point is off the stage");
    }
    return static_cast<const Color*>(_pixels->pixels)[pixel.y * _pixels->w + pixel.x] & WITHOUT_ALPHA;
}

void FrameBuffer::save(const std::string& pngPath) const {
    const native::Pixels opaque(SDL_ConvertSurfaceFormat(_pixels.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!opaque || IMG_SavePNG(opaque.get(), pngPath.c_str()) != 0) {
        throw native::SdlError("cannot save " + pngPath);
    }
}

void FrameBuffer::allocate(int width, int height) {
    // They go in the reverse of the order in which they are built on one another.
    _surface.reset();
    _renderer.reset();
    _pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
    _renderer.reset(SDL_CreateSoftwareRenderer(_pixels.get()));
    if (!_renderer) {
        throw native::SdlError("cannot make a frame");
    }
    _surface.emplace(*_renderer, _fonts);
}

} // namespace rampiro::headless
