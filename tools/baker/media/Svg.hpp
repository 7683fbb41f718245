#pragma once

#include "baker/media/Files.hpp"
#include "baker/media/Image.hpp"

namespace rampiro::baker {

/// A loaded drawing, for use by one thread at a time. It takes shared pieces from other files, in any folder,
/// with `<xi:include href="../_piece.svg"/>`. Whatever is wrong with it throws std::runtime_error.
class Svg {
public:
    /// `styleSheet` is CSS that is applied on top of the drawing's own.
    explicit Svg(const Path& file, std::string_view styleSheet = {});

    /// The file and all that it refers to, however indirectly: the inputs of a job that draws it.
    static std::vector<Path> sources(const Path& file);

    double width() const { return _width; }
    double height() const { return _height; }

    /// Draws it from (0, 0) to (width, height) of the canvas's present coordinates.
    void draw(cairo_t* canvas) const;
    Image render(double scale = PIXEL_DENSITY) const;

private:
    std::unique_ptr<void, void (*)(void*)> _handle;
    double _width = 0;
    double _height = 0;
};

} // namespace rampiro::baker
