#pragma once

#include "baker/media/Canvas.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rampiro::baker {

/// Baked pictures have this many pixels to a stage unit.
constexpr int PIXEL_DENSITY = 2;

/// Pixels in memory, transparent at first. Each is 0xAARRGGBB with its colour multiplied by its alpha.
class Image {
public:
    static constexpr int LOSSLESS = 100;

    Image(int width, int height);
    static Image fromWebp(std::string_view bytes);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return _surface.get(); }

    /// Row after row, without gaps. Ask again after drawing on a canvas.
    std::span<std::uint32_t> pixels();
    std::span<const std::uint32_t> pixels() const;

    /// A canvas on which one unit is `scale` pixels.
    Canvas canvas(double scale = 1);

    /// Paints the whole image into a rectangle of a canvas.
    void draw(cairo_t* canvas, double x, double y, double width, double height) const;
    Image resized(int width, int height) const;

    /// `quality` runs from 0 to LOSSLESS.
    std::string toWebp(int quality) const;
    std::string toPng() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
};

} // namespace rampiro::baker
