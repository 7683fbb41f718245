#pragma once

#include "platform/geom/Rectangle.hpp"

namespace rampiro {

/// Where one player's things go in the race overlay, which is an area of 1280 x 800 centred on the visible
/// one. Its quarters are numbered like the players: 1 and 2 below, 3 and 4 above, odd ones on the left. The
/// zones are those that hold the throttles during the race.
struct OverlayPlacing {
    int quarter; ///< whose top-left corner is the origin of the other two
    Rectangle zone;
    Point card;
    double cardScale = 1;

    static OverlayPlacing of(int playerId, int numberOfPlayers, Size visible, bool phoneLayout);
};

} // namespace rampiro
