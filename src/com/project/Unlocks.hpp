#pragma once

#include <array>

namespace rampiro {

/// What the first player must do to get a track or a car: win so many single-player races, or else drive four
/// laps of a track within a time, in milliseconds. Whatever is not listed is free from the start.
struct Unlock {
    int id;
    int wins = 0;
    int trackId = 0;
    int time = 0;
};

using Unlocks = std::array<Unlock, 6>;

constexpr Unlocks TRACK_UNLOCKS{{
    {.id = 7, .wins = 30},
    {.id = 9, .trackId = 3, .time = 32500},
    {.id = 11, .wins = 4},
    {.id = 13, .trackId = 12, .time = 33500},
    {.id = 15, .wins = 15},
    {.id = 18, .trackId = 11, .time = 36000},
}};

constexpr Unlocks CAR_UNLOCKS{{
    {.id = 12, .trackId = 15, .time = 36000},
    {.id = 14, .wins = 20},
    {.id = 17, .wins = 40},
    {.id = 19, .wins = 5},
    {.id = 23, .trackId = 12, .time = 33500},
    {.id = 24, .trackId = 16, .time = 30000},
}};

} // namespace rampiro
