#pragma once

#include "baker/media/Files.hpp"
#include "baker/track/Element.hpp"
#include "baker/track/Plane.hpp"

#include <memory>

namespace rampiro::baker::track {

/// The SVG file of a prop, drawn one top-level element at a time.
class PropDrawing {
public:
    static constexpr int MARGIN = 4; ///< empty pixels all round a patch

    /// The pixels of one part, cropped. `left` and `top` count from the view box's corner to the first drawn
    /// pixel.
    struct Patch {
        Plane<Color> color;
        Plane<float> alpha;
        int left = 0;
        int top = 0;
    };

    /// `paint` replaces the drawing's currentColor unless it is empty.
    PropDrawing(const Path& file, const std::string& paint);

    const Box& viewBox() const { return _viewBox; }
    /// From the lowest to the uppermost.
    std::vector<Element> parts() const;
    Patch render(const Element& part, float pixelsPerUnit) const;

private:
    pugi::xml_document _document;
    Box _viewBox;
    std::unique_ptr<void, void (*)(void*)> _handle;
};

} // namespace rampiro::baker::track
