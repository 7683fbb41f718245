#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rampiro {

/// The best race times on one track, in milliseconds.
struct TrackTimes {
    static constexpr int NONE = -1;

    int fourLaps = NONE;
    int eightLaps = NONE;

    int& forLaps(int laps) { return laps == 8 ? eightLaps : fourLaps; }
    int forLaps(int laps) const { return laps == 8 ? eightLaps : fourLaps; }

    friend bool operator==(const TrackTimes&, const TrackTimes&) = default;
};

/// What a player slot remembers from one run to the next. Only the first slot earns wins and times.
struct StoredPlayer {
    std::optional<std::string> name;
    std::optional<int> car;
    int lastCarSelectedByTheUser = 0;
    int wins = 0;
    std::vector<TrackTimes> trackTimes; ///< by track id - 1

    friend bool operator==(const StoredPlayer&, const StoredPlayer&) = default;
};

} // namespace rampiro
