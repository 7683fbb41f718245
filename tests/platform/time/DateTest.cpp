/*
 * Parses dates in many notations and compares the moment in milliseconds, or nothing where the
 * text is no date.
 */
#include "platform/time/Date.hpp"

#include "support/HeadlessTest.hpp"

namespace rampiro {
namespace {

using Dates = HeadlessTest;

TEST_F(Dates, AreReadInEveryUsualNotation) {
    constexpr std::int64_t HOUR = 3'600'000;
    constexpr std::int64_t JUNE_30 = 1'719'705'600'000; // 2024, midnight at Greenwich
    // Counts only where a text names no zone: local midnight is then two hours earlier at
    // Greenwich, and 6 PM becomes 16:00.
    host.system().timeZoneOffset = 2 * HOUR;
    // A named zone is taken off: 18:30 at -03:30 is 22:00. The fraction .250 is dropped from the
    // result.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"2024-06-30T18:00:00.250Z", JUNE_30 + 18 * HOUR},
        {"2024-06-30T18:30:00-03:30", JUNE_30 + 22 * HOUR},
        {"2024/06/30", JUNE_30 - 2 * HOUR},
        {"6/30/2024 6:00 PM", JUNE_30 + 16 * HOUR},
        {"Sun Jun 30 18:00:00 GMT+0100 2024", JUNE_30 + 17 * HOUR},
        {"Sun, 30 June 2024 18:00:00 GMT", JUNE_30 + 18 * HOUR},
        {"2024-02-30", std::nullopt},
        {"99999999999-1-1", std::nullopt},
        {"1719705600000", std::nullopt},
        {"soon", std::nullopt},
    };
    for (const auto& [text, moment] : cases) {
        EXPECT_EQ(parseDate(text), moment) << text;
    }
}

} // namespace
} // namespace rampiro
