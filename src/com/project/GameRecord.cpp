/*
 * Converts game records to and from a JSON list kept in a LocalStore. Two tables pair the keys
 * with the members, and both directions walk them, so reading and writing stay in step. The fields
 * that may be left out are handled by hand, and reading fills every gap with a default.
 */
#include "com/project/GameRecord.hpp"

#include "platform/data/LocalStore.hpp"

namespace rampiro {

namespace {

constexpr const char* LIST_KEY = "gameDatas";

// A field added here is both read and written. Changing a key makes values stored under the old
// one read as 0.
constexpr std::pair<const char*, int GameRecord::*> NUMBERS[] = {
    {"numberOfPlayers", &GameRecord::numberOfPlayers},
    {"trackId", &GameRecord::trackId},
    {"laps", &GameRecord::laps},
    {"rail", &GameRecord::rail},
    {"carId", &GameRecord::carId},
    {"playerId", &GameRecord::playerId},
};

constexpr std::pair<const char*, std::string GameRecord::*> TEXTS[] = {
    {"name", &GameRecord::name},
    {"os", &GameRecord::os},
    {"gameMode", &GameRecord::gameMode},
};

GameRecord fromJson(const Json& stored) {
    GameRecord record;
    // A stored id of 0 is not taken over.
    if (const auto id = asInt64(member(stored, "timerId")); id != 0) {
        record.timerId = id;
    }
    for (const auto& [key, number] : NUMBERS) {
        record.*number = asInt(member(stored, key)).value_or(0);
    }
    for (const auto& [key, text] : TEXTS) {
        record.*text = asText(member(stored, key)).value_or("");
    }
    record.token = asText(member(stored, "token")).value_or("");
    record.time = asInt(member(stored, "time")).value_or(0);
    record.replay = asText(member(stored, "replay")).value_or("");
    // Anything but true, a missing value included, reads as false.
    record.dipendentReplay = member(stored, "dipendentReplay") == true;
    return record;
}

Json toJson(const GameRecord& record) {
    Json stored = Json::object();
    if (record.timerId) {
        stored["timerId"] = *record.timerId;
    }
    for (const auto& [key, number] : NUMBERS) {
        stored[key] = record.*number;
    }
    for (const auto& [key, text] : TEXTS) {
        stored[key] = record.*text;
    }
    if (!record.token.empty()) {
        stored["token"] = record.token;
    }
    // With a time of 0 the replay and its flag are not stored either, and read back as empty and
    // false.
    if (record.time != 0) {
        stored["time"] = record.time;
        stored["replay"] = record.replay;
        stored["dipendentReplay"] = record.dipendentReplay;
    }
    return stored;
}

} // namespace

std::vector<GameRecord> readGameRecords(LocalStore& store) {
    std::vector<GameRecord> records;
    // A missing list, or a value that is no array, gives no records.
    if (const Json& list = member(store.data(), LIST_KEY); list.is_array()) {
        for (const Json& stored : list) {
            records.push_back(fromJson(stored));
        }
    }
    return records;
}

void writeGameRecords(LocalStore& store, const std::vector<GameRecord>& records) {
    // Replaces the whole list, so records that the caller leaves out are gone from it; an empty
    // vector leaves an empty array.
    Json& list = store.data()[LIST_KEY] = Json::array();
    for (const GameRecord& record : records) {
        list.push_back(toJson(record));
    }
}

} // namespace rampiro
