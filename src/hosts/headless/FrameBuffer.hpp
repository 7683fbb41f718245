#pragma once

#include "hosts/native/SdlSurface.hpp"

namespace rampiro::headless {

/// A stage's pixels in memory, drawn by the same surface as those of a window. They take no room until the
/// first render().
class FrameBuffer {
public:
    FrameBuffer(native::TtfFonts& fonts, double density) : _fonts(fonts), _density(density) {}

    void render(Stage& stage);

    /// Throws std::out_of_range for a point that is off the stage.
    Color pixelAt(Point stagePoint) const;
    void save(const std::string& pngPath) const;

private:
    void allocate(int width, int height);

    native::TtfFonts& _fonts;
    double _density;
    native::Pixels _pixels;
    native::Renderer _renderer;
    std::optional<native::SdlSurface> _surface;
};

} // namespace rampiro::headless
