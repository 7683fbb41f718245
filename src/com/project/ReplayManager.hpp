#pragma once

#include "com/project/GameRecord.hpp"
#include "framework/core/StaticOnly.hpp"

#include <set>

namespace rampiro {

/// Reports every person's races to the game server. A race opens a record and announces it with a start call,
/// whose reply brings a token; the result closes it with a stop call. A record stays in the store until its
/// stop is answered, and whatever was left unsent is tried again, once a run, when a later race is set up.
class ReplayManager : public StaticOnly<ReplayManager> {
public:
    using TimerId = std::optional<GameRecord::Id>;

    /// What the server gets in place of a default name.
    static constexpr std::string_view MASKED_NAME = "*#*#*#*#";

    /// More debug lines: about every call, and about the clean-up.
    static inline bool completeTracing = false;
    static inline bool testingOffLineManagement = false;

    static void init();

    /// Opens a record for the slot, which holds its id from now on.
    static void startGame(int playerId);

    /// The time is in milliseconds and the replay is compact. Without such a record nothing happens.
    static void stopGame(TimerId timerId, int time, const std::string& replay, bool dipendentReplay,
                         bool systemAutoCall = false);

    /// Keeps the store open for several reads. Every save closes it.
    static void openData();
    static void closeData();

    static std::vector<GameRecord> getGameDatas();
    static void logGameDatas();

private:
    static void saveGameDatas(const std::vector<GameRecord>& records);
    static void saveGameDataLocally(const GameRecord& record);
    static void addTokenToGameData(TimerId timerId, const std::string& token);
    static void removeGameData(TimerId timerId, bool forced = false);
    static bool timerIdIsInUseByTheGame(TimerId timerId);

    static void _clearOldGameData();
    static void startGameHadError(const GameRecord& record);
    static void stopGameHadError(const GameRecord& record);

    static void callStartGame(const GameRecord& record, bool systemAutoCall);
    static void callStopGame(const GameRecord& record, bool systemAutoCall);

    /// Every call is a loading of its own, so that none supersedes another.
    static std::string getFirstGameStartLoadingItemIdFree(bool systemAutoCall);
    static std::string getFirstGameStoptLoadingItemIdFree(bool systemAutoCall);
    static std::string registerCall(const std::string& prefix, std::string_view path, bool systemAutoCall);
    static void logData(const GameRecord& record);

    static inline std::set<TimerId> systemManagingGameDataIds; ///< sent again in this run
    static inline int serverCallsCounter = 0;
};

} // namespace rampiro
