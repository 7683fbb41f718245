#pragma once

#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"

namespace rampiro {

/// Shows a picture from the object's origin, always smoothed. Without one it is empty.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> bitmapData = {}, const Placement& placement = {})
        : DisplayObject(placement), _bitmapData(std::move(bitmapData)) {}

    const std::shared_ptr<BitmapData>& bitmapData() const { return _bitmapData; }
    void setBitmapData(std::shared_ptr<BitmapData> bitmapData);

    /// A border of this width keeps its size when the bitmap is scaled: only the middle stretches.
    void setSlice(double border);

protected:
    Rectangle contentBounds() const override;
    void draw(Surface& surface, const Paint& paint) override;

private:
    void drawSliced(Surface& surface, const Paint& paint) const;

    std::shared_ptr<BitmapData> _bitmapData;
    double _slice = 0;
};

} // namespace rampiro
