/*
 * Maps areas in logical units onto the part of a shared picture that this object covers, for
 * drawing and for narrower views.
 */
#include "platform/display/BitmapData.hpp"

namespace rampiro {

std::shared_ptr<BitmapData> BitmapData::view(const Rectangle& area, Size size) const {
    return std::make_shared<BitmapData>(_picture, size, partOf(area));
}

void BitmapData::draw(Surface& surface, const Rectangle& area, const Rectangle& place,
                      const Paint& paint) const {
    if (!area.isEmpty() && !place.isEmpty()) {
        surface.drawPicture(*_picture, partOf(area), place, paint);
    }
}

// With size 200 and a part from 0.5, 0.5 wide, an area at 50, 100 wide, maps to 0.625, 0.25 wide.
Rectangle BitmapData::partOf(const Rectangle& area) const {
    const double across = _part.width / _size.width;
    const double down = _part.height / _size.height;
    return {_part.x + area.x * across, _part.y + area.y * down, area.width * across, area.height * down};
}

} // namespace rampiro
