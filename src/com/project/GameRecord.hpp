#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rampiro {

/// One race of one person, kept in the local store "gameData" from its set-up until the game server has
/// heard how it ended.
struct GameRecord {
    using Id = std::int64_t;

    std::optional<Id> timerId; ///< only a damaged record has none
    std::string name;
    int numberOfPlayers = 0; ///< the track's rails, however many people race
    int trackId = 0;
    int laps = 0;
    int rail = 0;
    int carId = 0;
    int playerId = 0;
    std::string os;
    std::string gameMode;

    std::string token; ///< empty until the server has acknowledged the start

    int time = 0;       ///< milliseconds; 0 until the race is finished
    std::string replay; ///< compact
    bool dipendentReplay = false;
};

class LocalStore;

/// In the order of their creation. Whatever is missing or of the wrong type reads as its default.
std::vector<GameRecord> readGameRecords(LocalStore& store);
void writeGameRecords(LocalStore& store, const std::vector<GameRecord>& records);

} // namespace rampiro
