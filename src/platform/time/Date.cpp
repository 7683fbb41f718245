/*
 * Turns a date in one of several notations into milliseconds since 1970, or into nothing when its
 * pieces do not make a real day. The reader's constructor consumes the whole text and sorts its
 * pieces into date numbers, month name, time and zone; only then does moment() put them together.
 * Pieces that it cannot place are skipped.
 */
#include "platform/time/Date.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/core/Strings.hpp"

#include <algorithm>
#include <chrono>

namespace rampiro {

namespace {

namespace chrono = std::chrono;

constexpr std::string_view MONTHS[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                       "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view NAME_LETTERS = "abcdefghijklmnopqrstuvwxyz";
constexpr int LAST_YEAR = 9999;

/// Takes the pieces of a date as they come, since every notation has another order.
class DateReader {
public:
    explicit DateReader(std::string_view text) : _rest(text) {
        while (!_rest.empty()) {
            if (const std::string_view word = take(NAME_LETTERS); !word.empty()) {
                readWord(word);
            } else if (const std::string_view digits = take(DIGITS); !digits.empty()) {
                readNumber(valueOf(digits));
            } else if (_timeOfDay && (_rest[0] == '+' || _rest[0] == '-')) {
                // A sign starts a zone only once a time has been read; before that, as in
                // "2024-06-30", it merely separates numbers.
                readZone();
            } else {
                _rest.remove_prefix(1);
            }
        }
    }

    std::optional<std::int64_t> moment() const {
        const std::optional<chrono::year_month_day> day = calendarDay();
        if (!day || !day->ok()) {
            return std::nullopt;
        }
        const chrono::milliseconds local(Runtime::current().host().system.localTimeOffset());
        const auto midnight = chrono::sys_days(*day).time_since_epoch();
        // A zone ahead of UTC has to be taken off: 18:00 at +02 is 16:00 UTC.
        return (midnight + _timeOfDay.value_or(chrono::seconds(0)) - _zone.value_or(local)).count();
    }

private:
    // No digits give 0, and whatever exceeds LAST_YEAR becomes 10000, which calendarDay() turns
    // down.
    static int valueOf(std::string_view digits) {
        return std::min(parseInteger(digits).value_or(digits.empty() ? 0 : LAST_YEAR + 1), LAST_YEAR + 1);
    }

    std::string_view take(std::string_view characters) {
        const std::string_view run = _rest.substr(0, _rest.find_first_not_of(characters));
        _rest.remove_prefix(run.size());
        return run;
    }

    int numberAfter(std::string_view separator) {
        return take(separator).empty() ? 0 : valueOf(take(DIGITS));
    }

    void readWord(std::string_view word) {
        // Three letters decide, so "june" counts as "jun", while "sun" and the "t" before a time
        // match nothing.
        const auto* month = std::find(std::begin(MONTHS), std::end(MONTHS), word.substr(0, MONTHS[0].size()));
        if (month != std::end(MONTHS)) {
            _namedMonth = static_cast<int>(month - std::begin(MONTHS)) + 1;
        } else if (word == "z" || word == "gmt" || word == "utc") {
            _zone = chrono::hours(0);
        } else if (_timeOfDay && (word == "am" || word == "pm")) {
            constexpr chrono::hours HALF_A_DAY(12);
            // The remainder makes 12 count as 0: 12 am becomes 0:00, 12 pm becomes 12:00 and 6 pm
            // becomes 18:00.
            _timeOfDay = *_timeOfDay % HALF_A_DAY + (word == "pm" ? HALF_A_DAY : chrono::hours(0));
        }
    }

    void readNumber(int number) {
        if (!_rest.starts_with(':')) {
            _numbers.push_back(number);
            return;
        }
        _timeOfDay = chrono::hours(number) + chrono::minutes(numberAfter(":"));
        *_timeOfDay += chrono::seconds(numberAfter(":"));
        // A fraction of a second is read only to drop it; left in place, its digits would join the
        // date's numbers.
        numberAfter(".");
    }

    /// "+02", "+0200" or "+02:00".
    void readZone() {
        const int sign = take("+-").front() == '-' ? -1 : 1;
        const std::string_view digits = take(DIGITS);
        const int minutes = digits.size() > 2 ? valueOf(digits.substr(2)) : numberAfter(":");
        _zone = sign * (chrono::hours(valueOf(digits.substr(0, 2))) + chrono::minutes(minutes));
    }

    std::optional<chrono::year_month_day> calendarDay() const {
        constexpr int LONGEST_MONTH = 31;
        std::vector<int> parts = _numbers;
        if (parts.size() != (_namedMonth ? 2U : 3U)) {
            return std::nullopt;
        }
        // No day exceeds 31, so a small first number means that the year stands last: 6, 30, 2024
        // becomes 2024, 6, 30, and with a named month 30, 2024 becomes 2024, 30.
        if (parts.front() <= LONGEST_MONTH) {
            std::rotate(parts.begin(), parts.end() - 1, parts.end()); // the year came last
        }
        const int month = _namedMonth.value_or(parts[1]);
        // Checked before the conversion, since chrono's month and day hold only small numbers.
        // June 31 passes here and fails ok() in moment().
        if (parts.front() > LAST_YEAR || month > LONGEST_MONTH || parts.back() > LONGEST_MONTH) {
            return std::nullopt;
        }
        return chrono::year(parts.front()) / month / parts.back();
    }

    std::string_view _rest;
    std::vector<int> _numbers;
    std::optional<int> _namedMonth;
    std::optional<chrono::seconds> _timeOfDay;
    std::optional<chrono::milliseconds> _zone;
};

} // namespace

std::optional<std::int64_t> parseDate(std::string_view text) {
    return DateReader(toLowerCase(text)).moment();
}

} // namespace rampiro
