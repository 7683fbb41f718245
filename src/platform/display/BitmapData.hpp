#pragma once

#include "platform/host/Graphics.hpp"

namespace rampiro {

/// A picture, or a view of part of one, with its logical size in stage units.
class BitmapData {
public:
    BitmapData(std::shared_ptr<Picture> picture, Size size, const Rectangle& part = {0, 0, 1, 1})
        : _picture(std::move(picture)), _size(size), _part(part) {}

    double width() const { return _size.width; }
    double height() const { return _size.height; }

    /// An area of this picture, shown at another size. It shares the pixels.
    std::shared_ptr<BitmapData> view(const Rectangle& area, Size size) const;

    /// Stretches an area of the picture over a place.
    void draw(Surface& surface, const Rectangle& area, const Rectangle& place, const Paint& paint) const;

private:
    Rectangle partOf(const Rectangle& area) const;

    std::shared_ptr<Picture> _picture;
    Size _size;
    Rectangle _part;
};

} // namespace rampiro
