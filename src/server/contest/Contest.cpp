/*
 * Takes an entry through three steps on its contest_races row: start inserts it, end writes the
 * time, and save adds the user, the win, the points and the replay. Each step checks and changes
 * the row within one Write transaction, so a Refusal thrown on the way leaves before the commit.
 * The two reading methods share one function that turns a row of profiles or hall_of_fame into a
 * Profile.
 */
#include "server/contest/Contest.hpp"

#include "server/Refusal.hpp"
#include "server/storage/Transaction.hpp"

namespace rampiro::server {
namespace {

using enum Transaction::Access;

constexpr int WIN_POINTS = 200;
constexpr double POINTS_PER_SECOND = 20;
constexpr std::array<int, Profile::TRACKS> GOOD_TIMES = {43720, 47401, 46680};

// The bonus is worked out exactly as the game's good-time panel does, which promises it to a loser too.
int pointsFor(int track, const Outcome& outcome) {
    // The floor of 0 keeps a slow race from costing points. On track 1 a time of 42220 leaves a
    // margin of 1500, which is 1.5 seconds and 30 points, or 230 for the winner.
    const int margin = std::max(0, GOOD_TIMES.at(track - 1) - outcome.time);
    return (outcome.won ? WIN_POINTS : 0) + static_cast<int>(margin / 1000.0 * POINTS_PER_SECOND);
}

/// How far an entry has come; each member is 0 until its step is taken.
struct Progress {
    std::int64_t time;
    UserId savedBy;
};

// Race, player and track must all match, so an entry that names another track than its start did
// is refused like one that never started.
Progress progressOf(Transaction& transaction, const Entry& entry) {
    Statement row =
        transaction.query("SELECT time, user FROM contest_races WHERE race = ? AND player = ? AND track = ?",
                          entry.raceId, entry.player, entry.track);
    if (!row.next()) {
        throw Refusal("this race was not started");
    }
    return {row.integer(0), row.integer(1)};
}

// Columns are read by position, so both queries below must yield this order, with the hall of fame
// position last. A null time or position becomes NONE.
Profile toProfile(const Statement& row) {
    const auto orNone = [&](int column) { return row.isNull(column) ? Profile::NONE : row.integer(column); };
    return {row.integer(0), row.text(1), row.integer(2), row.integer(3), {orNone(4), orNone(5), orNone(6)},
            orNone(7)};
}

} // namespace

void Contest::start(const Entry& entry) {
    Transaction transaction(_database, Write);
    if (transaction
            .query("SELECT 1 FROM contest_races WHERE race = ? AND track != ?", entry.raceId, entry.track)
            .next()) {
        throw Refusal("this race is on another track");
    }
    // A repeated start must not replace the row, which would wipe a time or user already in it.
    transaction.run("INSERT OR IGNORE INTO contest_races (race, player, track) VALUES (?, ?, ?)",
                    entry.raceId, entry.player, entry.track);
    transaction.commit();
}

void Contest::end(const Entry& entry, int time) {
    Transaction transaction(_database, Write);
    if (const Progress progress = progressOf(transaction, entry);
        progress.time != 0 && progress.time != time) {
        throw Refusal("this race ended in another time");
    }
    transaction.run("UPDATE contest_races SET time = ? WHERE race = ? AND player = ?", time, entry.raceId,
                    entry.player);
    transaction.commit();
}

void Contest::save(const Entry& entry, const Outcome& outcome, UserId user) {
    Transaction transaction(_database, Write);
    const Progress progress = progressOf(transaction, entry);
    if (progress.time != outcome.time) {
        throw Refusal("this race did not end in this time");
    }
    // This comes before the winner check: a winner who saves twice would otherwise be refused on
    // account of their own row.
    if (progress.savedBy == user) {
        return;
    }
    if (progress.savedBy != 0) {
        throw Refusal("somebody else has saved this race");
    }
    if (outcome.won &&
        transaction.query("SELECT 1 FROM contest_races WHERE race = ? AND won", entry.raceId).next()) {
        throw Refusal("this race has a winner already");
    }
    transaction.run(
        "UPDATE contest_races SET user = ?, won = ?, points = ?, replay = ? WHERE race = ? AND player = ?",
        user, outcome.won, pointsFor(entry.track, outcome), outcome.replay, entry.raceId, entry.player);
    transaction.commit();
}

Profile Contest::profile(UserId user) {
    Transaction transaction(_database, Read);
    Statement row = transaction.query(
        "SELECT *, (SELECT position FROM hall_of_fame WHERE id = ?1) FROM profiles WHERE id = ?1", user);
    if (!row.next()) {
        throw Refusal("there is no such user");
    }
    return toProfile(row);
}

std::vector<Profile> Contest::hallOfFame(int length) {
    Transaction transaction(_database, Read);
    Statement rows = transaction.query("SELECT * FROM hall_of_fame ORDER BY position LIMIT ?", length);
    std::vector<Profile> profiles;
    while (rows.next()) {
        profiles.push_back(toProfile(rows));
    }
    return profiles;
}

} // namespace rampiro::server
