/*
 * Turns a service's JSON reply into a chart, refusing the whole reply when an entry within the
 * wanted rows is broken.
 */
#include "com/project/assets/Chart.hpp"

#include "platform/core/Strings.hpp"

namespace rampiro {

namespace {

std::optional<ChartEntry> readEntry(const Json& entry) {
    const auto nick = asText(member(entry, "nick"));
    const auto time = asInt(member(entry, "amount"));
    const auto gameId = asText(member(entry, "id"));
    // A missing time becomes -1 here and is refused like a negative one. A missing position is
    // tolerated and read as 0.
    if (!nick || !gameId || time.value_or(-1) < 0) {
        return std::nullopt;
    }
    // Fitting an endless name into its row would freeze the game.
    constexpr std::size_t LONGEST_NICK = 100;
    return ChartEntry{asInt(member(entry, "position")).value_or(0),
                      std::string(firstCharacters(*nick, LONGEST_NICK)), *time, *gameId};
}

} // namespace

std::optional<Chart> Chart::read(const Json& results, std::size_t rows) {
    const Json& list = member(results, "list");
    if (!list.is_array()) {
        return std::nullopt;
    }
    Chart chart;
    for (std::size_t i = 0; i < std::min(rows, list.size()); ++i) {
        const std::optional<ChartEntry> entry = readEntry(list[i]);
        if (!entry) {
            return std::nullopt;
        }
        chart.list.push_back(*entry);
    }
    // A broken or unranked user entry is dropped without spoiling the list. Positions start at 1,
    // which lets the panel subtract 1 for a row index.
    if (const auto user = readEntry(member(results, "currentUser")); user && user->position >= 1) {
        chart.currentUser = user;
    }
    return chart;
}

} // namespace rampiro
