#include "com/project/sections/TrackFurniture.hpp"

#include "com/project/Vars.hpp"

#include <array>
#include <cmath>

namespace rampiro {

namespace {

/// In the track's picture of 1280 x 800.
constexpr std::array<TrackFurniture, 18> IN_PICTURE{{
    {{797, 357}, {577, 371}}, // Pond
    {{796, 378}, {605, 255}}, // Leak Lake
    {{862, 329}, {451, 256}}, // Secret Tunnel
    {{830, 345}, {763, 482}}, // Old Railway
    {{363, 230}, {683, 360}}, // Greenfield
    {{890, 307}, {536, 263}}, // Mirage
    {{576, 546}, {487, 171}}, // MadMud
    {{770, 352}, {585, 244}}, // Mistery Valley
    {{553, 308}, {720, 250}}, // Sunny Beach
    {{450, 400}, {427, 497}}, // Surfer's Bay
    {{546, 322}, {732, 504}}, // Frozen Tundra
    {{682, 416}, {591, 240}}, // The Battlefield
    {{636, 534}, {718, 284}}, // Deep Dive
    {{578, 201}, {506, 328}}, // The Edge
    {{748, 451}, {395, 509}}, // Anaconda
    {{533, 541}, {567, 454}}, // Klondike Trail
    {{911, 328}, {426, 499}}, // Lost Oasis
    {{862, 330}, {423, 374}}, // Double Flip
}};

constexpr Point PICTURE_CENTRE{640, 400};
constexpr Point DESIGN_AREA{128, 100};
constexpr double PHONE_SCALE = Vars::PHONE_SCALING * Vars::PHONE_SCALING;

double evenUp(double coordinate) {
    return 2 * std::ceil(coordinate / 2);
}

Point onScreen(Point point, bool phoneLayout) {
    if (phoneLayout) {
        const Point fromCentre = point - PICTURE_CENTRE;
        point = {std::trunc(PICTURE_CENTRE.x + fromCentre.x * PHONE_SCALE),
                 std::trunc(PICTURE_CENTRE.y + fromCentre.y * PHONE_SCALE)};
    }
    // Even coordinates stay on whole pixels when the root is drawn at half size.
    return {evenUp(point.x - DESIGN_AREA.x), evenUp(point.y - DESIGN_AREA.y)};
}

} // namespace

TrackFurniture TrackFurniture::of(int trackId, bool phoneLayout) {
    const TrackFurniture& design = IN_PICTURE.at(static_cast<std::size_t>(trackId - 1));
    return {onScreen(design.pauseButton, phoneLayout), onScreen(design.trafficLights, phoneLayout)};
}

} // namespace rampiro
