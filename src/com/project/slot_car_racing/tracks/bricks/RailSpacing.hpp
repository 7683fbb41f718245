#pragma once

namespace rampiro {

/// Sets TrackBrick::FIRST_RAIL_OFFSET and CurvedTrackBrick::SMALLEST_RAIL_RADIUS for a road of so many rails.
/// Call it before a view's init().
void useRailSpacingFor(int numberOfRails);

} // namespace rampiro
