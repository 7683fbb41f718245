/*
 * Keeps and reads the standings of one course and period, in which a row counts from its since up
 * to its until. When a race is entered, the name's slower rows go and the new row is timed to
 * begin when the faster ones run out. The reading methods pick the rows that are current at the
 * chart's moment and number them by time, then by race.
 */
#include "server/game/Chart.hpp"

#include "server/Names.hpp"

#include <algorithm>

namespace rampiro::server {
namespace {

/// What the game sends for a player who has kept the default name.
constexpr std::string_view MASKED_NAME = "*#*#*#*#";

// Each fragment is built from those above it, so their order matters. The spaces at the ends keep
// words apart when they are joined.
const std::string IN_CHART = " track = ?1 AND laps = ?2 AND period = ?3 ";
const std::string CURRENT = IN_CHART + "AND since <= ?4 AND until > ?4 ";
const std::string STANDING = "SELECT (SELECT name FROM races WHERE id = race), time, race ";
const std::string SELECT_CURRENT = STANDING + "FROM standings WHERE" + CURRENT;

// Left to itself, SQLite would walk the whole chart in order to find one name.
const std::string OF_NAME = " FROM standings INDEXED BY standings_by_name WHERE name_key = ?5 AND ";

// Numbers the rows from 1 as they come, which is the place in the chart only if the query starts
// at its top; standingOf and around put their own positions in.
std::vector<Standing> read(Statement rows) {
    std::vector<Standing> standings;
    while (rows.next()) {
        standings.push_back(
            {std::ssize(standings) + 1, rows.text(0), static_cast<int>(rows.integer(1)), rows.integer(2)});
    }
    return standings;
}

} // namespace

bool Chart::lists(Transaction& transaction, std::string_view name) {
    return transaction.query("SELECT 1 FROM standings WHERE name_key = ?", nameKey(name)).next();
}

void Chart::enter(const Race& race) {
    const std::string key = nameKey(race.name);
    if (key.empty() || key == MASKED_NAME) {
        return;
    }
    // This clears expired rows from all charts, not just this course and period.
    _transaction.run("DELETE FROM standings WHERE until <= ?", _now);
    // The name's slower races are older too, so they can never be its best again.
    query("DELETE" + OF_NAME + IN_CHART + "AND time > ?6", key, race.time).next();

    // What remains of the name is at least as fast. Say a weekly race of day 6 holds until day 13
    // and a slower one arrives on day 10: the new row runs from day 13 to day 17. In the Ever
    // chart a remaining row never ends, so since equals until and nothing is stored.
    Statement faster = query("SELECT max(until)" + OF_NAME + IN_CHART, key);
    faster.next();
    const Moment since = faster.moment(0);
    const Moment until = _period == Period::Week ? _now + std::chrono::weeks(1) : Moment::max();
    if (since < until) {
        query("INSERT INTO standings (track, laps, period, name_key, time, race, since, until) "
              "VALUES (?1, ?2, ?3, ?5, ?6, ?7, ?8, ?9)",
              key, race.time, race.id, since, until)
            .next();
    }
}

std::vector<Standing> Chart::top(int length) {
    return read(query(SELECT_CURRENT + "ORDER BY time, race LIMIT ?5", length));
}

std::optional<Standing> Chart::standingOf(std::string_view name) {
    std::vector<Standing> found = read(query(STANDING + OF_NAME + CURRENT, nameKey(name)));
    if (found.empty()) {
        return std::nullopt;
    }
    found.front().position = positionOf(found.front());
    return found.front();
}

std::vector<Standing> Chart::namesContaining(std::string_view part, int length) {
    return read(query(SELECT_CURRENT + "AND instr(name_key, ?5) ORDER BY time, race LIMIT ?6", nameKey(part),
                      length));
}

std::vector<Standing> Chart::around(int time, int length) {
    // Up to `length` rows are taken on each side, so the stretch can still be filled when one side
    // runs short.
    std::vector<Standing> stretch =
        read(query(SELECT_CURRENT + "AND time < ?5 ORDER BY time DESC, race DESC LIMIT ?6", time, length));
    std::ranges::reverse(stretch);
    std::ranges::move(
        read(query(SELECT_CURRENT + "AND time >= ?5 ORDER BY time, race LIMIT ?6", time, length)),
        std::back_inserter(stretch));

    // For time 100 and length 2, the times 90, 95, 101 and 120 lose 120 and then 90. When both
    // ends are equally far the slower one goes.
    while (std::ssize(stretch) > length) {
        const bool firstIsFarther = time - stretch.front().time > stretch.back().time - time;
        stretch.erase(firstIsFarther ? stretch.begin() : std::prev(stretch.end()));
    }
    // The stretch has no gaps, so one count places its first row and the others follow on.
    std::int64_t position = stretch.empty() ? 0 : positionOf(stretch.front());
    for (Standing& standing : stretch) {
        standing.position = position++;
    }
    return stretch;
}

std::int64_t Chart::positionOf(const Standing& standing) {
    // The pair is compared in the same order as the charts are sorted, so of two equal times the
    // lower race id is ahead.
    Statement ahead = query("SELECT count(*) FROM standings WHERE" + CURRENT + "AND (time, race) < (?5, ?6)",
                            standing.time, standing.race);
    ahead.next();
    return ahead.integer(0) + 1;
}

} // namespace rampiro::server
