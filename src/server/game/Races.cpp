/*
 * Stores a race in two steps, open for a row without a time and finish for its time, replay and
 * places in the charts. Built-in races take the same two steps but have no token, by which they
 * are told apart when the set is replaced. Nothing is committed here; that is left to the owner of
 * the transaction.
 */
#include "server/game/Races.hpp"

#include "server/game/Chart.hpp"

namespace rampiro::server {
namespace {

// Columns are read by position, so both queries must list them in this order.
std::optional<Race> firstRace(Statement row) {
    if (!row.next()) {
        return std::nullopt;
    }
    const auto number = [&](int column) { return static_cast<int>(row.integer(column)); };
    return Race{row.integer(0), row.text(1), {number(2), number(3)}, number(4), number(5),
                number(6),      row.text(7)};
}

} // namespace

std::int64_t Races::open(const Race& race, const std::string& token) {
    _transaction.run(
        "INSERT INTO races (token, name, track, laps, rail, car) VALUES (nullif(?, ''), ?, ?, ?, ?, ?)",
        token, race.name, race.course.track, race.course.laps, race.rail, race.car);
    return _transaction.lastInsertedId();
}

void Races::finish(const Race& race) {
    _transaction.run("UPDATE races SET time = ?, replay = ? WHERE id = ?", race.time, race.replay, race.id);
    for (const Period period : {Period::Ever, Period::Week}) {
        Chart(_transaction, race.course, period, _now).enter(race);
    }
}

void Races::replaceBuiltIn(const std::vector<Race>& races) {
    // The standings go first, because they are found through the very races that the next
    // statement deletes.
    _transaction.run("DELETE FROM standings WHERE race IN (SELECT id FROM races WHERE token IS NULL)");
    _transaction.run("DELETE FROM races WHERE token IS NULL");
    // Each race is copied because finish needs the id that open has just given it.
    for (Race race : races) {
        race.id = open(race, "");
        finish(race);
    }
}

std::optional<Race> Races::withToken(const std::string& token) {
    return firstRace(_transaction.query(
        "SELECT id, name, track, laps, rail, car, time, replay FROM races WHERE token = ?", token));
}

std::optional<Race> Races::finishedWithId(std::int64_t id) {
    return firstRace(_transaction.query(
        "SELECT id, name, track, laps, rail, car, time, replay FROM races WHERE id = ? AND time NOT NULL",
        id));
}

} // namespace rampiro::server
