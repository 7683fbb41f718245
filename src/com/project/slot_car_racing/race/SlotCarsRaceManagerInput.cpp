/*
 * Turns touches, or mouse clicks in test mode, into throttles. A press is matched to a player by
 * its place on the stage, and its id is kept in that player's slot; the tick reads a slot with an
 * id as throttle down. A release is matched by id alone. Removing the listeners empties the slots
 * too.
 */
#include "com/project/Vars.hpp"
#include "com/project/slot_car_racing/race/SlotCarsRaceManager.hpp"
#include "framework/display/RectangleVisible.hpp"

namespace rampiro {
namespace {

/// In the developers' test mode one click is a finger in every quarter of the screen, with ids from 1.
constexpr std::array<Point, 4> CLICK_FINGERS{{{200, 200}, {1000, 200}, {200, 590}, {1000, 590}}};

/// Whose throttle lies at a point of the stage. The centre lines belong to the left and to the top.
int playerIdAt(Point point) {
    const bool left = point.x <= RectangleVisible::x() + RectangleVisible::width() / 2;
    const bool top = point.y <= RectangleVisible::y() + RectangleVisible::height() / 2;
    const int players = Vars::numberOfPlayers();

    if (players < 2) {
        return players == 1 ? Vars::firstActivePlayerId() : Vars::NO_PLAYER;
    }
    // Two players have half of the screen each. With three or four, the first two keep the lower
    // half, the third has the upper left, and the upper right is the fourth's or nobody's.
    if (players == 2 || !top) {
        return left ? Vars::firstActivePlayerId() : Vars::secondActivePlayerId();
    }
    if (left) {
        return Vars::thirdActivePlayerId();
    }
    return players == 4 ? Vars::fourthActivePlayerId() : Vars::NO_PLAYER;
}

} // namespace

void SlotCarsRaceManager::_addInputListeners() {
    for (const auto& [type, listener] : inputListeners()) {
        Runtime::current().stage().addEventListener(type, listener);
    }
}

void SlotCarsRaceManager::_removeInputListeners() {
    for (const auto& [type, listener] : inputListeners()) {
        Runtime::current().stage().removeEventListener(type, listener);
    }
    // The end of a touch is not heard from here on, so a held throttle would otherwise stay down.
    releaseThrottles();
}

std::array<std::pair<std::string_view, Listener>, 2> SlotCarsRaceManager::inputListeners() {
    // Adding and removing both ask here, so the test mode must not change in between, or the old
    // pair would stay attached.
    if (Vars::isTestingOffDevice()) {
        return {{{MouseEvent::MOUSE_DOWN, {this, &SlotCarsRaceManager::stage_mouseDownHandler}},
                 {MouseEvent::MOUSE_UP, {this, &SlotCarsRaceManager::stage_mouseUpHandler}}}};
    }
    return {{{TouchEvent::TOUCH_BEGIN, {this, &SlotCarsRaceManager::stage_touchBeginHandler}},
             {TouchEvent::TOUCH_END, {this, &SlotCarsRaceManager::stage_touchEndHandler}}}};
}

void SlotCarsRaceManager::stage_touchBeginHandler(const TouchEvent& event) {
    _manageTouchBegin(event.touchPointID, event.stagePoint);
}

void SlotCarsRaceManager::stage_touchEndHandler(const TouchEvent& event) {
    _manageTouchEnd(event.touchPointID);
}

void SlotCarsRaceManager::stage_mouseDownHandler() {
    for (std::size_t finger = 0; finger < CLICK_FINGERS.size(); ++finger) {
        _manageTouchBegin(static_cast<int>(finger) + 1, CLICK_FINGERS[finger]);
    }
}

void SlotCarsRaceManager::stage_mouseUpHandler() {
    for (std::size_t finger = 0; finger < CLICK_FINGERS.size(); ++finger) {
        _manageTouchEnd(static_cast<int>(finger) + 1);
    }
}

void SlotCarsRaceManager::_manageTouchBegin(int touchId, Point point) {
    PlayerSlot* player = Vars::findPlayer(playerIdAt(point));
    if (player && !paused && _trackController) {
        // The latest finger wins: if touch 4 lands where touch 3 is held, lifting 3 does nothing
        // and lifting 4 releases the throttle.
        player->touchPointID = touchId;
    }
}

void SlotCarsRaceManager::_manageTouchEnd(int touchId) {
    for (PlayerSlot& player : Vars::players) {
        // Matching by id also releases a finger that has slid into another player's quarter.
        if (player.touchPointID == touchId) {
            player.touchPointID = PlayerSlot::NO_TOUCH;
        }
    }
}

void SlotCarsRaceManager::releaseThrottles() {
    for (PlayerSlot& player : Vars::players) {
        player.touchPointID = PlayerSlot::NO_TOUCH;
    }
}

} // namespace rampiro
