/*
 * Lays out the corner areas and car pictures of the race screen for the players who take part. The
 * constructor looks up the areas and adds the hidden cars once; show() can then be repeated
 * whenever players, cars or the visible area change. Each call first clears what the previous one
 * displayed, then fills corners in the order of the active players. The plans and the area
 * pointers share the Corner enum as their index.
 */
#include "com/project/assets/PlayerCorners.hpp"

#include "com/project/assets/Pixels.hpp"
#include "com/project/slot_car_racing/cars/Car.hpp"

#include <algorithm>

namespace rampiro {

namespace {

struct CornerPlan {
    std::string_view areaName;
    Point side; ///< 0 on the left or top, 1 on the right or bottom
    Point car;  ///< from the corner of the screen
    double carRotation;
};

// The rows must keep the order of the Corner enum, which indexes them.
constexpr CornerPlan PLANS[] = {
    {"bottomLeft", {0, 1}, {37, -14}, 90},
    {"bottomRight", {1, 1}, {-38, -10}, -90},
    {"topLeft", {0, 0}, {37, 10}, 90},
    {"topRight", {1, 0}, {-36, 14}, -90},
};

constexpr Point PHONE_CAR_SHIFT{18, 16};
constexpr Point PARKED{-3000, -3000};

} // namespace

PlayerCorners::PlayerCorners(Sprite& screen) {
    int aboveAreas = screen.getChildIndex(screen.child(PLANS[BottomRight].areaName)) + 1;
    for (std::size_t corner = 0; corner < CORNERS; ++corner) {
        _areas[corner] = screen.findChild(PLANS[corner].areaName);
        // Raises the insertion index past the topmost area found, so that no corner area covers a
        // car.
        if (_areas[corner] != nullptr) {
            aboveAreas = std::max(aboveAreas, screen.getChildIndex(*_areas[corner]) + 1);
        }
    }
    for (const int carId : Vars::carIds) {
        // The ids have to run upward from 1 without gaps, because showCorner() finds a picture at
        // car id - 1.
        _cars.push_back(Car::getCarSkin(carId));
        _cars.back()->setVisible(false);
        screen.addChildAt(_cars.back(), aboveAreas);
    }
}

// There is one picture for each car id, so two players with the same car would share it and it
// would stay in the corner filled last.
void PlayerCorners::show(const Rectangle& area) {
    for (const auto& car : _cars) {
        car->setVisible(false);
        car->setPosition(PARKED);
    }
    for (DisplayObject* cornerArea : _areas) {
        if (cornerArea != nullptr) {
            cornerArea->setVisible(false);
        }
    }

    const int numberOfPlayers = Vars::numberOfPlayers();
    // A lone player gets the bottom right corner whatever their id; with more players the first
    // active one moves to the bottom left.
    showCorner(numberOfPlayers == 1 ? BottomRight : BottomLeft, Vars::firstActivePlayerId(), area);
    if (numberOfPlayers >= 2) {
        showCorner(BottomRight, Vars::secondActivePlayerId(), area);
    }
    if (numberOfPlayers >= 3) {
        showCorner(TopLeft, Vars::thirdActivePlayerId(), area);
    }
    if (numberOfPlayers >= 4) {
        showCorner(TopRight, Vars::fourthActivePlayerId(), area);
    }

    for (const auto& car : _cars) {
        car->render();
    }
}

void PlayerCorners::showCorner(Corner corner, int playerId, const Rectangle& area) {
    const CornerPlan& plan = PLANS[corner];
    const Point tip{area.x + plan.side.x * area.width, area.y + plan.side.y * area.height};

    if (DisplayObject* cornerArea = _areas[corner]) {
        // The bottom right area, which must exist, lends its size to the others. Subtracting it on
        // the right or bottom brings the area inside the screen.
        const Rectangle size = _areas[BottomRight]->bounds();
        cornerArea->setPosition(
            {std::trunc(tip.x - plan.side.x * size.width), std::trunc(tip.y - plan.side.y * size.height)});
        cornerArea->setVisible(true);
    }

    // A car number of 0 wraps around to a huge index and fails the check below, so that corner
    // shows no car.
    const auto carIndex = static_cast<std::size_t>(Vars::player(playerId).car - 1);
    if (carIndex < _cars.size()) {
        CarSkin& car = *_cars[carIndex];
        // For a visible area of 1280 x 800 at the origin, the bottom right car lands at {1242,
        // 790}, and on the phone at {1260, 806}.
        car.setPosition(nearestPixel(tip + plan.car) + (Vars::isPhoneLayout() ? PHONE_CAR_SHIFT : Point{}));
        car.setRotation(plan.carRotation);
        car.setVisible(true);
    }
}

} // namespace rampiro
