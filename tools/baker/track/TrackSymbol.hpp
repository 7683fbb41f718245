#pragma once

#include "baker/track/Road.hpp"

namespace rampiro::baker::track {

/// The layout of a track's symbol: the layers that the race engine looks for, the lap texts, and the depth
/// objects that keep each car under or over the overlays.
struct TrackSymbol {
    struct Picture {
        std::string source;
        Vec at;
    };

    std::string name;
    std::string bigPicture; ///< empty when the race screen supplies it
    std::vector<Picture> overlays;

    /// A <layouts> document.
    std::string toXml(const Road& road) const;
};

} // namespace rampiro::baker::track
