#pragma once

#include "platform/geom/Point.hpp"

namespace rampiro {

/// Where the pause button and the start lights stand on a track, clear of its road. The points are in the
/// race screen's coordinates.
struct TrackFurniture {
    Point pauseButton;
    Point trafficLights;

    /// Throws std::out_of_range for a track that does not exist.
    static TrackFurniture of(int trackId, bool phoneLayout);
};

} // namespace rampiro
