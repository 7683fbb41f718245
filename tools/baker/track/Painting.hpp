#pragma once

#include "baker/media/Files.hpp"
#include "baker/media/Image.hpp"
#include "baker/track/Element.hpp"
#include "baker/track/Road.hpp"

namespace rampiro::baker::track {

/// The finished pictures of a track.
struct Painting {
    /// A piece of the picture that is drawn again above the cars: a bridge's deck or a tunnel's roof.
    struct Overlay {
        Image image;
        Vec at; ///< its top left corner, in whole units
    };

    Image picture;
    std::vector<Overlay> overlays;

    /// Throws std::runtime_error with what is wrong in the scenery or a prop.
    static Painting paint(const Road& road, const Element& scenery, const Path& assets);
};

} // namespace rampiro::baker::track
