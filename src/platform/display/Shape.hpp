#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/geom/Color.hpp"

namespace rampiro {

/// A filled rectangle from the object's origin. A transparent one still catches touches.
class Shape : public DisplayObject {
public:
    Shape(Size size, Color color, double fillAlpha = 1, const Placement& placement = {})
        : DisplayObject(placement), _size(size), _color(color), _fillAlpha(fillAlpha) {}

protected:
    Rectangle contentBounds() const override { return {0, 0, _size.width, _size.height}; }
    void draw(Surface& surface, const Paint& paint) override;

private:
    Size _size;
    Color _color;
    double _fillAlpha;
};

} // namespace rampiro
