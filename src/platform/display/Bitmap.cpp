/*
 * Draws a picture whole, or in nine cells when a slice border is set, and asks for a new render
 * when either changes. The cells are drawn in the object's own coordinates, before its scale
 * applies.
 */
#include "platform/display/Bitmap.hpp"

#include <algorithm>
#include <array>

namespace rampiro {

namespace {

/// The four edges of three strips across a length, the outer two of which are `border` wide.
std::array<double, 4> strips(double length, double border) {
    // Borders wider than half the length meet in the middle, leaving a middle strip of no width.
    const double inset = std::min(border, length / 2);
    return {0, inset, length - inset, length};
}

Rectangle cell(const std::array<double, 4>& columns, const std::array<double, 4>& rows, std::size_t column,
               std::size_t row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

} // namespace

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> bitmapData) {
    _bitmapData = std::move(bitmapData);
    invalidate();
}

void Bitmap::setSlice(double border) {
    _slice = border;
    invalidate();
}

Rectangle Bitmap::contentBounds() const {
    return _bitmapData ? Rectangle{0, 0, _bitmapData->width(), _bitmapData->height()} : Rectangle{};
}

void Bitmap::draw(Surface& surface, const Paint& paint) {
    if (!_bitmapData) {
        return;
    }
    // A scale of zero would be divided by in drawSliced.
    if (_slice > 0 && scaleX() != 0 && scaleY() != 0) {
        drawSliced(surface, paint);
    } else {
        _bitmapData->draw(surface, contentBounds(), contentBounds(), paint);
    }
}

void Bitmap::drawSliced(Surface& surface, const Paint& paint) const {
    const auto sourceColumns = strips(_bitmapData->width(), _slice);
    const auto sourceRows = strips(_bitmapData->height(), _slice);
    // Dividing by the scale cancels it later. With width 100, border 10 and scale 2, the edges 0,
    // 5, 95, 100 appear at 0, 10, 190, 200. The absolute value keeps mirrored bitmaps working.
    const auto columns = strips(_bitmapData->width(), _slice / std::abs(scaleX()));
    const auto rows = strips(_bitmapData->height(), _slice / std::abs(scaleY()));
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            _bitmapData->draw(surface, cell(sourceColumns, sourceRows, column, row),
                              cell(columns, rows, column, row), paint);
        }
    }
}

} // namespace rampiro
