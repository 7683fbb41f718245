#pragma once

#include "server/game/Race.hpp"
#include "server/storage/Transaction.hpp"

#include <optional>
#include <vector>

namespace rampiro::server {

/// The numbers are stored.
enum class Period : std::uint8_t { Ever = 0, Week = 1 };

struct Standing {
    std::int64_t position = 0; ///< from 1
    std::string name;
    int time = 0;
    std::int64_t race = 0;
};

/// Each name's best race on one course, fastest first; of two equal times the older leads. It is a view
/// from one transaction at one moment.
///
/// A race is stored with the dates between which it is its name's best. So the weekly chart is read straight
/// off an index like the other, and when a best time ages out the name's next best is already in place.
class Chart {
public:
    Chart(Transaction& transaction, Course course, Period period, Moment now)
        : _transaction(transaction), _course(course), _period(period), _now(now) {}

    /// Whether the name is in any chart.
    static bool lists(Transaction& transaction, std::string_view name);

    /// Takes a race that has just been finished. Masked and empty names are left out.
    void enter(const Race& race);

    std::vector<Standing> top(int length);
    std::optional<Standing> standingOf(std::string_view name);

    /// Positions count within the matches.
    std::vector<Standing> namesContaining(std::string_view part, int length);

    /// The stretch of the chart that lies nearest to a time.
    std::vector<Standing> around(int time, int length);

private:
    /// ?1 to ?4 are the track, the laps, the period and the moment; the values follow.
    template <class... Values>
    Statement query(const std::string& sql, const Values&... values) {
        return _transaction.query(sql.c_str(), _course.track, _course.laps, static_cast<int>(_period), _now,
                                  values...);
    }

    std::int64_t positionOf(const Standing& standing);

    Transaction& _transaction;
    Course _course;
    Period _period;
    Moment _now;
};

} // namespace rampiro::server
