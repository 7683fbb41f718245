#pragma once

#include "race/RaceRig.hpp"

namespace rampiro::race {

/// How one of the ghosts drives. Lengths of time are in ticks.
struct Pace {
    std::string_view name;
    double slowerBy;   ///< than the best possible race
    int reaction;      ///< to the lights, at its quickest
    int shortestTouch; ///< of the finger, down or up
};

constexpr std::array<Pace, 3> PACES{{
    {"fast", 0.10, 3, 5},
    {"medium", 0.20, 6, 7},
    {"slow", 0.35, 10, 9},
}};

/// Drives a race as a person would, in whole presses, never twice alike through a curve, and never on the
/// throttle when the car would slide. It tries one nerve after another and gives the replay that comes
/// nearest to the wanted time; the same seed gives the same race.
std::string driveGhostRace(RaceRig& rig, int laps, int rail, const Pace& pace, double wantedTime,
                           unsigned seed);

} // namespace rampiro::race
