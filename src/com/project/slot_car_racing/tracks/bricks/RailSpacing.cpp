/*
 * Picks the road's margin, 19 for two rails and 27 otherwise, and makes it the default inner
 * radius of curves built afterwards.
 */
#include "com/project/slot_car_racing/tracks/bricks/RailSpacing.hpp"

#include "com/project/slot_car_racing/tracks/bricks/CurvedTrackBrick.hpp"

namespace rampiro {

void useRailSpacingFor(int numberOfRails) {
    constexpr int NARROW_ROAD_MARGIN = 19;
    constexpr int WIDE_ROAD_MARGIN = 27;

    TrackBrick::FIRST_RAIL_OFFSET = numberOfRails == 2 ? NARROW_ROAD_MARGIN : WIDE_ROAD_MARGIN;
    CurvedTrackBrick::SMALLEST_RAIL_RADIUS = TrackBrick::FIRST_RAIL_OFFSET;
}

} // namespace rampiro
