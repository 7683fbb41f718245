/*
 * Carries each person's race from a local record to the server and deletes the record once the
 * stop call is answered. Starting saves the record before the start call goes out, and the reply
 * adds a token to it. Stopping stores time and replay, and calls the server only if the token is
 * there. Each later start first goes through the leftovers: unfinished races are dropped, and
 * others repeat the start or only the stop. Replies find their record by timer id in the store,
 * because the lists passed around are copies.
 */
#include "com/project/ReplayManager.hpp"

#include "com/project/GameServer.hpp"
#include "com/project/PlayerNames.hpp"
#include "com/project/Vars.hpp"
#include "framework/log/log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/data/LocalStore.hpp"

#include <algorithm>

namespace rampiro {

namespace {

// Seconds, at most. The calls are spread so that they neither crowd the start of a race nor the server.
constexpr double START_CALL_DELAY = 3;
constexpr double RESEND_DELAY = 5;

constexpr double MILLISECONDS_A_SECOND = 1000;

// Holds a value only while the store is open, which lets nested reads share one opening.
std::optional<LocalStore> sharedObject;

double upTo(double limit) {
    return Runtime::current().random() * limit;
}

/// Its decimal digits are the date, the player and two at random.
GameRecord::Id newTimerId(int playerId) {
    // A date of 1000, player 2 and a draw of 7 give 1000207. The player's digit keeps apart ids
    // made for two players in the same millisecond.
    return (Runtime::current().host().system.date() * 10 + playerId) * 100 + static_cast<int>(upTo(100));
}

// Token, time and replay are left at their defaults until the server answers and the race ends.
// The rail is looked up by slot id, so rails must be assigned first.
GameRecord newRecord(const PlayerSlot& slot) {
    return {.timerId = newTimerId(slot.id),
            .name = isDefaultName(slot.name) ? std::string(ReplayManager::MASKED_NAME) : slot.name,
            .numberOfPlayers = Vars::trackNumberOfRails,
            .trackId = Vars::trackId,
            .laps = Vars::laps,
            .rail = Vars::assignedRails.at(static_cast<std::size_t>(slot.id - 1)),
            .carId = slot.car,
            .playerId = slot.id,
            .os = Vars::OS,
            .gameMode = std::string(toString(Vars::gameMode))};
}

// The iterator points into the caller's list, so changes have to be saved from that same list.
auto findRecord(std::vector<GameRecord>& records, ReplayManager::TimerId timerId) {
    return std::find_if(records.begin(), records.end(),
                        [&](const GameRecord& record) { return record.timerId == timerId; });
}

std::string flag(bool value) {
    return value ? "true" : "false";
}

// The mode goes out without its ending: "someMode" is sent as "some". A mode without "Mode" in it
// is sent whole, because substr then runs to the end.
FormVariables startFields(const GameRecord& record, bool systemAutoCall) {
    return GameServer::withCommonFields({{"nick", record.name},
                                         {"players", std::to_string(record.numberOfPlayers)},
                                         {"trackId", std::to_string(record.trackId)},
                                         {"laps", std::to_string(record.laps)},
                                         {"rail", std::to_string(record.rail)},
                                         {"carId", std::to_string(record.carId)},
                                         {"platform", record.os},
                                         {"mode", record.gameMode.substr(0, record.gameMode.find("Mode"))},
                                         {"systemAutoCall", flag(systemAutoCall)}});
}

// The race time travels as "amount" and the replay as "attributes". The token ties them to the
// earlier start call.
FormVariables stopFields(const GameRecord& record, bool systemAutoCall) {
    return GameServer::withCommonFields({{"token", record.token},
                                         {"amount", std::to_string(record.time)},
                                         {"attributes", record.replay},
                                         {"laps", std::to_string(record.laps)},
                                         {"systemAutoCall", flag(systemAutoCall)},
                                         {"dipendentReplay", flag(record.dipendentReplay)},
                                         {"platform", record.os}});
}

/// A call's loading stays registered for the whole run. Its fields, with the replay, need not.
void sendOnce(const std::string& id, FormVariables fields, const Listener& listener) {
    GameServer::call(id, std::move(fields), listener);
    LoadingManager::changeVarOptions(id, GameServer::owner(), {});
}

/// Whoever has the token can finish the race in the player's name, so a dump only tells whether there is one.
void logRecord(const Value& heading, const GameRecord& record) {
    log(heading, "timerId:", record.timerId, "token:", record.token.empty() ? "" : "********",
        "name:", record.name, "rail:", record.rail, "trackId:", record.trackId, "time:", record.time,
        "numberOfPlayers" + std::to_string(record.numberOfPlayers), "laps" + std::to_string(record.laps),
        "carId" + std::to_string(record.carId), "numberOfPlayers" + std::to_string(record.numberOfPlayers));
}

} // namespace

// Forgetting the handled ids lets leftover records be tried once more.
void ReplayManager::init() {
    serverCallsCounter = 0;
    systemManagingGameDataIds.clear();
}

void ReplayManager::startGame(int playerId) {
    // Must run before the slot gets its new id. Until then the slot's previous record counts as in
    // use and is left alone, as its stop call may still be awaiting a reply.
    _clearOldGameData();
    PlayerSlot& slot = Vars::player(playerId);
    const GameRecord record = newRecord(slot);
    slot.timerId = record.timerId;
    // Saved before the call, so that the reply finds a record to put its token in.
    saveGameDataLocally(record);
    callStartGame(record, false);
}

void ReplayManager::stopGame(TimerId timerId, int time, const std::string& replay, bool dipendentReplay,
                             bool systemAutoCall) {
    std::vector<GameRecord> records = getGameDatas();
    const auto record = findRecord(records, timerId);
    if (!timerId || record == records.end()) {
        return;
    }
    record->time = time;
    record->replay = replay;
    record->dipendentReplay = dipendentReplay;
    saveGameDatas(records);
    // Without a token the finished race just stays in the store, and a later clean-up sends it. A
    // token that arrives after this point is stored but does not trigger the stop call.
    if (!record->token.empty()) {
        callStopGame(*record, systemAutoCall);
    }
}

void ReplayManager::openData() {
    if (!sharedObject) {
        sharedObject.emplace("gameData");
    }
}

void ReplayManager::closeData() {
    sharedObject.reset();
}

std::vector<GameRecord> ReplayManager::getGameDatas() {
    // Leaves the store as it was found, so a caller that opened it for several reads keeps it
    // open.
    const bool wasOpen = sharedObject.has_value();
    openData();
    std::vector<GameRecord> records = readGameRecords(*sharedObject);
    if (!wasOpen) {
        closeData();
    }
    return records;
}

void ReplayManager::logGameDatas() {
    log("••••• LOCAL GAMES DATA •••••");
    int index = 0;
    for (const GameRecord& record : getGameDatas()) {
        logRecord(index++, record);
    }
    log("••••••••••••••••••••••");
}

void ReplayManager::saveGameDatas(const std::vector<GameRecord>& records) {
    openData();
    writeGameRecords(*sharedObject, records);
    closeData();
}

void ReplayManager::saveGameDataLocally(const GameRecord& record) {
    std::vector<GameRecord> records = getGameDatas();
    // Appending keeps the oldest record first, an order the clean-up relies on when it stops
    // early.
    records.push_back(record);
    saveGameDatas(records);
}

void ReplayManager::addTokenToGameData(TimerId timerId, const std::string& token) {
    std::vector<GameRecord> records = getGameDatas();
    if (const auto record = findRecord(records, timerId); record != records.end()) {
        record->token = token;
        saveGameDatas(records);
    }
}

// Unless forced, a record whose id a slot still holds is kept.
void ReplayManager::removeGameData(TimerId timerId, bool forced) {
    std::vector<GameRecord> records = getGameDatas();
    const auto record = findRecord(records, timerId);
    if (record != records.end() && (forced || !timerIdIsInUseByTheGame(timerId))) {
        records.erase(record);
        saveGameDatas(records);
    }
}

bool ReplayManager::timerIdIsInUseByTheGame(TimerId timerId) {
    // The first test matters because two empty optionals compare equal: a missing id would
    // otherwise match any slot without a record.
    return timerId && std::any_of(Vars::players.begin(), Vars::players.end(),
                                  [&](const PlayerSlot& slot) { return slot.timerId == timerId; });
}

void ReplayManager::_clearOldGameData() {
    // The loop walks a copy, so removing records from the store meanwhile does not disturb it.
    for (const GameRecord& record : getGameDatas()) {
        if (timerIdIsInUseByTheGame(record.timerId)) {
            // Everything behind the first record in use is newer, and waits for a later start.
            return;
        }
        if (systemManagingGameDataIds.contains(record.timerId)) {
            continue;
        }
        if (testingOffLineManagement) {
            logData(record);
        }
        // A time of 0 means that no result was stored, so there is nothing to report.
        if (!record.timerId || record.time == 0) {
            removeGameData(record.timerId);
        } else if (record.token.empty()) {
            // A finished race without a token needs a new start call to get one. With a token,
            // only the stop call is still due.
            startGameHadError(record);
        } else {
            stopGameHadError(record);
        }
    }
}

void ReplayManager::startGameHadError(const GameRecord& record) {
    // Marked before anything is sent, so that the next person's start in the same line-up does not
    // send it again.
    systemManagingGameDataIds.insert(record.timerId);
    // The record is captured by value because the caller's list is gone when the delay ends. For a
    // time of 61500 the stop follows 61.5 seconds after callStartGame runs. It looks the record up
    // again and so finds a token that arrived in between.
    tweens::delayedCall(upTo(RESEND_DELAY), [record] {
        callStartGame(record, true);
        // The server sees the race last as long as it really did.
        tweens::delayedCall(record.time / MILLISECONDS_A_SECOND, [record] {
            stopGame(record.timerId, record.time, record.replay, record.dipendentReplay, true);
        });
    });
}

void ReplayManager::stopGameHadError(const GameRecord& record) {
    systemManagingGameDataIds.insert(record.timerId);
    callStopGame(record, true);
}

void ReplayManager::callStartGame(const GameRecord& record, bool systemAutoCall) {
    if (completeTracing) {
        logData(record);
    }
    const auto keepToken = [timerId = record.timerId](const LoadingEvent& event) {
        if (const auto token = asText(member(GameServer::readResults(event), "token"))) {
            // The store keeps the MD5 digest of the token, and the stop call sends that digest. A
            // reply without a token leaves the record as it is.
            addTokenToGameData(timerId, Runtime::current().host().digest.md5(*token));
        }
    };
    // The id and the fields are fixed now, so changes to the record during the delay do not alter
    // the call.
    const std::string id = getFirstGameStartLoadingItemIdFree(systemAutoCall);
    tweens::delayedCall(upTo(START_CALL_DELAY), [id, fields = startFields(record, systemAutoCall),
                                                 keepToken] { sendOnce(id, fields, keepToken); });
}

void ReplayManager::callStopGame(const GameRecord& record, bool systemAutoCall) {
    if (completeTracing) {
        logData(record);
    }
    // A refusal is final too: sending the same race again would not change the server's mind.
    const auto forgetRecord = [timerId = record.timerId](const LoadingEvent& event) {
        if (GameServer::readReply(event)) {
            // Forced, because the slot usually still holds the id of the race it has just
            // finished. Without a reply the record stays for another try.
            removeGameData(timerId, true);
        }
    };
    sendOnce(getFirstGameStoptLoadingItemIdFree(systemAutoCall), stopFields(record, systemAutoCall),
             forgetRecord);
}

std::string ReplayManager::getFirstGameStartLoadingItemIdFree(bool systemAutoCall) {
    return registerCall("playerStartGame", GameServer::START_GAME, systemAutoCall);
}

std::string ReplayManager::getFirstGameStoptLoadingItemIdFree(bool systemAutoCall) {
    return registerCall("playerStopGame", GameServer::STOP_GAME, systemAutoCall);
}

std::string ReplayManager::registerCall(const std::string& prefix, std::string_view path,
                                        bool systemAutoCall) {
    // Start and stop calls share one counter. If it stands at 4, a repeated start becomes
    // "system_playerStartGame5".
    std::string id = (systemAutoCall ? "system_" : "") + prefix + std::to_string(++serverCallsCounter);
    GameServer::registerService(id, path);
    return id;
}

void ReplayManager::logData(const GameRecord& record) {
    log("/////////////");
    logCaller();
    logRecord("record", record);
    log("/////////////");
}

} // namespace rampiro
