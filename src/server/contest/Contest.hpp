#pragma once

#include "server/contest/Accounts.hpp"

#include <array>
#include <vector>

namespace rampiro::server {

/// One player's side of a two-player race.
struct Entry {
    std::string raceId;
    int player = 0; ///< 1 invited 2
    int track = 0;
};

struct Outcome {
    int time = 0; ///< in milliseconds
    bool won = false;
    std::string replay;
};

struct Profile {
    static constexpr int TRACKS = 3;
    static constexpr int NONE = -1;

    UserId id = 0;
    std::string username;
    std::int64_t score = 0;
    std::int64_t wins = 0;
    std::array<std::int64_t, TRACKS> bestTimes{}; ///< or NONE
    std::int64_t position = NONE;                 ///< in the hall of fame
};

/// The messaging edition's races, points and hall of fame. An entry is started, ended and saved, in that
/// order. Repeating a step changes nothing; skipping one, or contradicting an earlier one, throws Refusal.
class Contest {
public:
    explicit Contest(Database& database) : _database(database) {}

    void start(const Entry& entry);
    void end(const Entry& entry, int time);
    void save(const Entry& entry, const Outcome& outcome, UserId user);

    Profile profile(UserId user);

    /// Holds only those who have a time on every track: by score, then by wins, then by seniority.
    std::vector<Profile> hallOfFame(int length);

private:
    Database& _database;
};

} // namespace rampiro::server
