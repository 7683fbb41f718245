/*
 * Reads the recorded races of a track from the library's text and draws one that fits the distance
 * and the rail. Its replay is expanded before it is handed out, so callers never see the compact
 * form.
 */
#include "com/project/slot_car_racing/cars/Replays.hpp"

#include "com/project/slot_car_racing/cars/ReplayText.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Strings.hpp"

namespace rampiro {
namespace {

// The fields are laps, rail, pace, time and replay, parted by spaces. Pace and replay are taken
// over unchecked; a bad replay shows only when it is expanded.
std::optional<RecordedRace> parseRace(std::string_view line) {
    const std::vector<std::string> fields = split(trimmed(line), ' ');
    if (fields.size() != 5) {
        return std::nullopt;
    }
    const std::optional<int> laps = parseInteger(fields[0]);
    const std::optional<int> rail = parseInteger(fields[1]);
    const std::optional<int> time = parseInteger(fields[3]);
    if (!laps || !rail || !time) {
        return std::nullopt;
    }
    return RecordedRace{*laps, *rail, fields[2], *time, fields[4]};
}

} // namespace

std::string Replays::getRandomReplay(int trackId, int laps, int rail) {
    Runtime& runtime = Runtime::current();
    std::vector<RecordedRace> races =
        parse(runtime.library().text("Track" + std::to_string(trackId) + "Replays").value_or(""));
    std::erase_if(races, [&](const RecordedRace& race) { return race.laps != laps || race.rail != rail; });
    if (races.empty()) {
        return {};
    }
    // The fraction is cut off: with three races a draw of 0.5 gives 1.5 and so index 1.
    const auto pick = static_cast<std::size_t>(runtime.random() * static_cast<double>(races.size()));
    // A replay that is refused comes out empty, just as if there were no race.
    return expandReplay(races.at(pick).replay).value_or("");
}

std::vector<RecordedRace> Replays::parse(std::string_view file) {
    std::vector<RecordedRace> races;
    for (const std::string& line : split(file, '\n')) {
        if (std::optional<RecordedRace> race = parseRace(line)) {
            races.push_back(std::move(*race));
        }
    }
    return races;
}

} // namespace rampiro
