#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rampiro {

/// One line of a track's file in assets/replays.
struct RecordedRace {
    int laps = 0;
    int rail = 0; ///< from 1
    std::string pace;
    int time = 0;       ///< milliseconds
    std::string replay; ///< compact
};

/// The recorded races that the ghosts drive.
class Replays {
public:
    /// One character a tick; empty when the library has no race for that track, distance and rail.
    static std::string getRandomReplay(int trackId, int laps, int rail);

    /// Skips comments and whatever else is not a race.
    static std::vector<RecordedRace> parse(std::string_view file);
};

} // namespace rampiro
