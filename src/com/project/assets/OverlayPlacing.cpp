/*
 * Turns a player's id, the number of players and the visible size into a quarter, a touch zone and
 * a card position. The quarter comes first, because the card is measured from that quarter's
 * top-left corner. Tablets and phones then take separate routes to the card, while the zone
 * follows the same rule on both. Nothing is kept between calls.
 */
#include "com/project/assets/OverlayPlacing.hpp"

#include "com/project/assets/Pixels.hpp"
#include "com/project/assets/ReadyToStartPlayerData.hpp"

namespace rampiro {

namespace {

constexpr Size QUARTER{640, 400};
constexpr Size CARD = ReadyToStartPlayerData::SIZE;

/// A tablet's card stands in its quarter's outer corner, and comes in by as much as the screen cuts off.
struct CardCorner {
    Point onFullScreen;
    Point inward;
};

// Indexed by quarter - 1. The signs in inward point towards the middle of the screen with y
// growing downward, so quarter 1 moves right and up.
constexpr CardCorner CARD_CORNERS[] = {
    {{38, 133}, {1, -1}},
    {{173, 133}, {-1, -1}},
    {{38, 32}, {1, 1}},
    {{173, 32}, {-1, 1}},
};

// On the phone the cards gather around the middle, clear of the shared buttons along the bottom.
constexpr double PHONE_LONE_SCALE = 1.5;
constexpr double PHONE_SINGLE_ROW = -24;
constexpr double PHONE_UPPER_ROW = -150;
constexpr double PHONE_LOWER_ROW = 114;

int quarterOf(int playerId, int numberOfPlayers) {
    // The top-left corner of quarter 2 is the middle of the overlay, so a lone player's zone can
    // extend from it by half the screen each way.
    if (numberOfPlayers == 1) {
        return 2;
    }
    return playerId == 4 && numberOfPlayers == 3 ? 3 : playerId;
}

Rectangle zoneFor(int numberOfPlayers, Size visible) {
    if (numberOfPlayers == 1) {
        return {-visible.width / 2, -visible.height / 2, visible.width, visible.height};
    }
    // The pair stands in the lower quarters, so the zone starts one quarter higher to fill the
    // height: y runs from -400 to 400.
    if (numberOfPlayers == 2) {
        return {0, -QUARTER.height, QUARTER.width, 2 * QUARTER.height};
    }
    return {0, 0, QUARTER.width, QUARTER.height};
}

Point tabletCard(int quarter, Size visible) {
    const auto& [onFullScreen, inward] = CARD_CORNERS[quarter - 1];
    // Half of what the screen lacks against 1280 x 800. A visible 1024 x 768 gives {128, 16},
    // which moves the card of quarter 1 from {38, 133} to {166, 117}.
    const Point cutOff{QUARTER.width - visible.width / 2, QUARTER.height - visible.height / 2};
    return onFullScreen + Point{inward.x * cutOff.x, inward.y * cutOff.y};
}

Point phoneCard(int quarter, int numberOfPlayers, Size visible, double scale) {
    const bool left = quarter % 2 == 1;
    const bool above = quarter > 2;
    // The quarter's corner at the overlay's middle, {640, 0} for quarter 1. From there a quarter
    // of the visible width leads to the middle of that player's half.
    Point centre{left ? QUARTER.width : 0, above ? QUARTER.height : 0};
    if (numberOfPlayers > 1) {
        centre.x += (left ? -1 : 1) * visible.width / 4;
    }
    if (numberOfPlayers > 2) {
        centre.y += above ? PHONE_UPPER_ROW : PHONE_LOWER_ROW;
    } else {
        centre.y += PHONE_SINGLE_ROW;
    }
    return centre - Point{CARD.width * scale / 2, CARD.height * scale / 2};
}

} // namespace

OverlayPlacing OverlayPlacing::of(int playerId, int numberOfPlayers, Size visible, bool phoneLayout) {
    const int quarter = quarterOf(playerId, numberOfPlayers);
    const double scale = phoneLayout && numberOfPlayers == 1 ? PHONE_LONE_SCALE : 1;
    const Point card =
        phoneLayout ? phoneCard(quarter, numberOfPlayers, visible, scale) : tabletCard(quarter, visible);
    return {quarter, zoneFor(numberOfPlayers, visible), nearestPixel(card), scale};
}

} // namespace rampiro
