/*
 * Deals out rails before a race and works out ranks, finishes and times during and after it.
 * assignRails reads the mode, the rail count and the opponent's recorded rail, so these must be
 * set first. Ranks come from lapsPassed alone, and best times from the first stored player.
 */
#include "com/project/Vars.hpp"
#include "com/project/slot_car_racing/cars/Car.hpp"
#include "framework/localization/Localizator.hpp"
#include "framework/utils/Random.hpp"

#include <cstdio>

namespace rampiro {

void Vars::assignRails() {
    std::vector<int> rails = trackNumberOfRails == 2 ? std::vector{1, 2} : std::vector{1, 2, 3, 4};
    if (gameMode != GameMode::None) {
        rails = Random::mixArray(rails);
    }

    if (gameMode == GameMode::Challenge) {
        // A recording fits only the rail that it was made on.
        const auto recorded = std::find(rails.begin(), rails.end(), player(OPPONENT_ID).rail);
        // With rails mixed to 3, 1, 4, 2 and a recording on rail 1, player 1 gets rail 3 and the
        // opponent rail 1. A recorded rail that this track lacks is replaced by the last mixed
        // one.
        const int opponentsRail = recorded != rails.end() ? *recorded : rails.back();
        std::erase(rails, opponentsRail);
        rails = {rails.front(), opponentsRail};
    }

    // The copy may fill only two places, so the others must be cleared of an earlier race's rails.
    resetAssignedRails();
    std::copy(rails.begin(), rails.end(), assignedRails.begin());
}

bool Vars::allActivePlayersFinishedTheRace() {
    // A slot without a car does not hold up the finish.
    return std::none_of(players.begin(), players.end(), [](const PlayerSlot& slot) {
        return slot.active && slot.carInstance && !slot.carInstance->raceCompleted;
    });
}

int Vars::getPlayerRank(int playerId) {
    std::vector<int> ahead;
    // Starts from the latest lap, so whoever got further counts first. With lap 1 as 1, 2, 3 and
    // lap 2 as 2, 1, player 3 finds two ids ahead and ranks third.
    for (auto lap = lapsPassed.rbegin(); lap != lapsPassed.rend(); ++lap) {
        for (const int id : *lap) {
            if (id == playerId) {
                return static_cast<int>(ahead.size()) + 1;
            }
            if (std::find(ahead.begin(), ahead.end(), id) == ahead.end()) {
                ahead.push_back(id);
            }
        }
    }
    return 0;
}

std::string Vars::convertRaceTiming(double milliseconds) {
    // The limit comes before the cast, which is undefined for a double too large for int.
    const int time = milliseconds > 0 ? static_cast<int>(std::min<double>(milliseconds, INT32_MAX)) : 0;
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%02d'%02d\"%03d", time / 60000, time / 1000 % 60, time % 1000);
    return text.data();
}

std::string Vars::getRaceTimeString(int playerId) {
    const PlayerSlot* slot = findPlayer(playerId);
    if (!slot || !slot->slotCarsRaceSnapshot) {
        return {};
    }
    return convertRaceTiming(isOpponent(playerId) ? slot->ghostTime : slot->slotCarsRaceSnapshot->raceTiming);
}

int Vars::bestTime(int id, int numberOfLaps) {
    const auto& records = sharedObjectPlayersData;
    // An id of 0 wraps round to a huge index and fails the size check below.
    const auto index = static_cast<std::size_t>(id - 1);
    const bool stored = !records.empty() && index < records.front().trackTimes.size();
    return stored ? records.front().trackTimes[index].forLaps(numberOfLaps) : TrackTimes::NONE;
}

std::string Vars::trackName(int id) {
    return Localizator::text("track" + std::to_string(id) + "Name");
}

} // namespace rampiro
