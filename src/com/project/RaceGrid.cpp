/*
 * Puts rails, cars, recordings and drivers together for a race. A full line-up settles the rails
 * first, strips the cars of what they carry over, then seats each slot that has a rail, which
 * picks a ghost's car and recording or opens a person's game record. Another attempt reuses that
 * seating and drops only people's recordings. Ghosts left without a replay get random driving
 * values in a separate step. The state is shared through Vars, where the car at index 0 belongs to
 * rail 1.
 */
#include "com/project/RaceGrid.hpp"

#include "com/project/ReplayManager.hpp"
#include "com/project/Vars.hpp"
#include "com/project/slot_car_racing/cars/Replays.hpp"
#include "com/project/slot_car_racing/cars/UserCar.hpp"
#include "platform/core/Runtime.hpp"

#include <algorithm>

namespace rampiro {

namespace {

constexpr double LEAST_SKILL = 0.2;
constexpr double SKILL_RANGE = 0.18;
constexpr double LONGEST_REACTION_TICKS = 20;

void createMissingCars() {
    if (std::find(Vars::carInstances.begin(), Vars::carInstances.end(), nullptr) ==
        Vars::carInstances.end()) {
        return;
    }
    // A single gap rebuilds the whole list, so cars that already existed are replaced too.
    for (std::size_t index = 0; index < Vars::carInstances.size(); ++index) {
        Vars::carInstances[index] = std::make_shared<UserCar>(static_cast<int>(index));
        Vars::carInstances[index]->setName(Vars::carNames[index]);
    }
}

void straighten(Car& car) {
    car.setRotation(0);
    car.resetSkin();
}

// Trades rails between slot 1 and whoever holds the forced one, so that no two slots share it.
// With rails 3, 1, 2, 4 and 2 forced, the list becomes 3, 1, 3, 4 and then 2, 1, 3, 4.
void forceFirstPlayersRail() {
    auto& rails = Vars::assignedRails;
    std::replace(rails.begin(), rails.end(), Vars::forcePlayerRail, int{rails.front()});
    rails.front() = Vars::forcePlayerRail;
}

std::string replayFor(const PlayerSlot& player, int rail) {
    if (Vars::gameMode == GameMode::Challenge) {
        return Vars::isOpponent(player.id) ? player.replay : std::string();
    }
    return player.isGhost ? Replays::getRandomReplay(Vars::trackId, Vars::laps, rail) : std::string();
}

void chooseGhostsCar(PlayerSlot& ghost) {
    if (!Vars::isOpponent(ghost.id) || !ghost.preferredCar) {
        ghost.car = Vars::getRandomUnusedCar();
        return;
    }
    if (Vars::isUsedCar(*ghost.preferredCar)) {
        // The substitute overwrites the preference, so the slot no longer remembers the taken car.
        ghost.preferredCar = Vars::getRandomUnusedCar();
    }
    ghost.car = *ghost.preferredCar;
}

void seat(PlayerSlot& player, int rail) {
    player.carInstance = Vars::carInstances.at(static_cast<std::size_t>(rail - 1));
    player.averageSpeed = 0;
    Car& car = *player.carInstance;
    car.playerId = player.id;
    car.setSkinVisible(true);
    car.isGhost = car.replayMode = player.isGhost;
    car.replay = replayFor(player, rail);
    if (player.isGhost) {
        chooseGhostsCar(player);
    } else {
        // The new record copies the slot's car and rail, so both must be settled by now.
        ReplayManager::startGame(player.id);
    }
    car.setSkin(player.car);
}

} // namespace

void grid::lineUp() {
    Vars::assignRails();
    Vars::lapsPassed = {};
    createMissingCars();
    for (const auto& car : Vars::carInstances) {
        car->setSkinVisible(false);
        car->replay.clear();
        straighten(*car);
    }
    if (Vars::forcePlayerRail != 0 && Vars::forcePlayerRail <= Vars::trackNumberOfRails) {
        forceFirstPlayersRail();
    }

    // The first record saved during seating closes the store again, and later reads open it for
    // themselves.
    ReplayManager::openData();
    for (PlayerSlot& player : Vars::players) {
        // A slot without a rail must not keep an earlier race's car, or this race would wait for it.
        player.carInstance.reset();
        player.slotCarsRaceSnapshot.reset();
        if (const int rail = Vars::assignedRails.at(static_cast<std::size_t>(player.id - 1));
            rail != Vars::NO_RAIL) {
            seat(player, rail);
        }
    }
    ReplayManager::closeData();
    ReplayManager::logGameDatas();
}

void grid::lineUpAgain() {
    Vars::lapsPassed = {};
    for (const auto& car : Vars::carInstances) {
        const PlayerSlot* player = car ? Vars::findPlayer(car->playerId) : nullptr;
        if (player == nullptr || !car->TL_skin) {
            continue;
        }
        if (Sprite* layer = car->TL_skin->parent()) {
            layer->bringToFront(*car->TL_skin);
        }
        if (!player->isGhost) {
            car->replay.clear();
        }
        straighten(*car);
    }
}

void grid::drawBuiltInDrivers() {
    for (const auto& car : Vars::carInstances) {
        if (car && car->isGhost && car->replay.empty()) {
            // A draw of 0.5 gives a skill of 0.2 + 0.09 = 0.29. A second draw of 0.5 gives 10
            // ticks, and the cast drops fractions.
            car->skill = LEAST_SKILL + Runtime::current().random() * SKILL_RANGE;
            car->frameDecelerating = static_cast<int>(LONGEST_REACTION_TICKS * Runtime::current().random());
        }
    }
}

} // namespace rampiro
