/*
 * Finds which cars are taken and steps or draws among the others. Stepping looks at active slots
 * only, whereas the random draw also leaves out the cars of inactive slots. Nothing is cached, so
 * each answer follows the players array as it stands.
 */
#include "com/project/Vars.hpp"
#include "framework/utils/Random.hpp"

namespace rampiro {
namespace {

constexpr int CAR_COUNT = Vars::carIds.size();

bool holds(const std::vector<int>& cars, int carId) {
    return std::find(cars.begin(), cars.end(), carId) != cars.end();
}

/// Goes round the ids, forward or back, to the next car that no active slot holds.
int stepToUnusedCar(int carId, int step) {
    const auto listed = std::find(Vars::carIds.begin(), Vars::carIds.end(), carId);
    // An id that is not listed starts just outside the list, so a step forward reaches index 0 and
    // a step back index 23.
    const int outside = step > 0 ? -1 : CAR_COUNT;
    int index = listed == Vars::carIds.end() ? outside : static_cast<int>(listed - Vars::carIds.begin());

    // The last of the 24 tries is the starting car itself. If every car is held, the given id
    // comes back unchanged.
    for (int tried = 0; tried < CAR_COUNT; ++tried) {
        // Adding CAR_COUNT keeps the remainder from going negative: index 0 with step -1 gives 23.
        index = (index + step + CAR_COUNT) % CAR_COUNT;
        if (const int candidate = Vars::carIds[static_cast<std::size_t>(index)];
            !Vars::isUsedCar(candidate)) {
            return candidate;
        }
    }
    return carId;
}

} // namespace

bool Vars::isUsedCar(int carId, int playerId) {
    return holds(getUsedCars(playerId), carId);
}

std::vector<int> Vars::getUsedCars(int playerId) {
    std::vector<int> cars;
    for (const PlayerSlot& slot : players) {
        if (slot.active && slot.id != playerId) {
            cars.push_back(slot.car);
        }
    }
    return cars;
}

int Vars::getFirstUnusedCar() {
    return getNextUnusedCar(EMPTY_UINT);
}

int Vars::getNextUnusedCar(int carId) {
    return stepToUnusedCar(carId, 1);
}

int Vars::getPrevUnusedCar(int carId) {
    return stepToUnusedCar(carId, -1);
}

std::vector<int> Vars::getUsedCarsAlsoFromGhosts() {
    std::vector<int> cars;
    cars.reserve(players.size());
    for (const PlayerSlot& slot : players) {
        cars.push_back(slot.car);
    }
    return cars;
}

std::vector<int> Vars::getUnusedCars() {
    const std::vector<int> held = getUsedCarsAlsoFromGhosts();
    std::vector<int> cars(carIds.begin(), carIds.end());
    std::erase_if(cars, [&](int carId) { return holds(held, carId); });
    return cars;
}

int Vars::getRandomUnusedCar() {
    // value() would throw on an empty list, but four slots can hold at most four of the 24 cars.
    return Random::extractFromArray(getUnusedCars()).value();
}

} // namespace rampiro
