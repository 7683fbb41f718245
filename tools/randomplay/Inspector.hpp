#pragma once

#include "robot/Robot.hpp"

namespace rampiro::randomplay {

/// What must be true of the game whatever has been done to it. Each check throws std::runtime_error.
class Inspector {
public:
    explicit Inspector(headless::HeadlessHost& host) : _host(host) {}

    /// That the screens, the race and the music agree with each other. It takes no time.
    void checkState() const;

    /// That a careful driver gets from the race screen to the result. No finger may be down.
    void finishRace();

    /// That a patient person gets to the home screen by controls that can be seen, and can go on from there.
    /// No finger may be down.
    void goHome();

private:
    void checkScreens() const;
    void checkRace() const;
    void checkMusic() const;

    /// Taps the first of these that a finger can reach.
    bool tapAny(std::initializer_list<std::string_view> names);

    headless::HeadlessHost& _host;
    Robot _robot{_host};
};

} // namespace rampiro::randomplay
