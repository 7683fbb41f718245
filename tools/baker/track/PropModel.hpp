#pragma once

#include "baker/track/PropDrawing.hpp"

namespace rampiro::baker::track {

/// A prop as a small relief, made from a flat drawing whose parts state their form and height
/// (docs/tracks.md). It holds no light yet, so it can be set down at any angle.
class PropModel {
public:
    /// All but `alpha` are multiplied by `alpha`, so that texels blend.
    struct Texel {
        Color color;
        Vec slope;
        float height = 0;
        float solid = 0; ///< height of the highest part that stands on the ground
        float gloss = 0;
        float hanging = 0; ///< how much is covered by parts that hang in the air
        float alpha = 0;

        Texel operator+(const Texel& other) const;
        Texel operator*(float factor) const;
        Texel operator-(const Texel& other) const { return *this + other * -1; }
    };

    /// `paint` is the drawing's currentColor, or empty for its own; `density` is in texels to a unit.
    PropModel(const Path& file, const std::string& paint, float density);

    /// The view box; its origin is the point that stands on the prop's place.
    const Box& bounds() const { return _bounds; }
    /// Half the longer side.
    float radius() const;
    /// How high above the ground its hanging parts are; 0 without any.
    float hangingHeight() const { return _hangingHeight; }
    Texel at(Vec p) const {
        return _texels.sample((p - _bounds.low) * _density + Vec{MARGIN, MARGIN} - Vec{0.5F, 0.5F});
    }

private:
    struct Part;
    static constexpr int MARGIN = PropDrawing::MARGIN;

    void lay(const Part& part, const PropDrawing::Patch& patch);

    Box _bounds;
    float _density;
    float _hangingHeight = 0;
    Plane<Texel> _texels;
};

inline PropModel::Texel PropModel::Texel::operator+(const Texel& other) const {
    return {color + other.color, slope + other.slope,     height + other.height, solid + other.solid,
            gloss + other.gloss, hanging + other.hanging, alpha + other.alpha};
}

inline PropModel::Texel PropModel::Texel::operator*(float factor) const {
    return {color * factor, slope * factor,   height * factor, solid * factor,
            gloss * factor, hanging * factor, alpha * factor};
}

} // namespace rampiro::baker::track
