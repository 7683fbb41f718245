#pragma once

#include <cstdint>
#include <string>

namespace rampiro::server {

/// Times can be compared only on one track over one distance.
struct Course {
    static constexpr int TRACKS = 18;

    int track = 0;
    int laps = 0;
};

/// One car's race, with all that another player needs to race against its ghost.
struct Race {
    std::int64_t id = 0;
    std::string name;
    Course course;
    int rail = 0;
    int car = 0;
    int time = 0;       ///< in milliseconds; 0 while the race is open
    std::string replay; ///< compact
};

} // namespace rampiro::server
