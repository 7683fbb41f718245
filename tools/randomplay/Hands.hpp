#pragma once

#include "hosts/headless/HeadlessHost.hpp"
#include "randomplay/Dice.hpp"

namespace rampiro::randomplay {

/// Everything that a person can do to the machine, done at random. Each deed says what it was.
class Hands {
public:
    Hands(headless::HeadlessHost& host, Dice& dice) : _host(host), _dice(dice) {}

    std::string tapControl();
    std::string tapAnything();
    std::string tapAhead();
    std::string useFinger();
    std::string useMouse();
    std::string useThrottleKey();
    std::string pressHardwareKey();
    std::string type();
    std::string fillForm();
    std::string switchAway();
    std::string turnDevice();

    /// Lifts every finger and key.
    void letGo();

private:
    struct Aim {
        Point point;
        std::string words;
    };

    Aim aim(bool atControl);
    Aim aimAt(Point point) const;
    std::string tap(const Aim& aim);

    headless::HeadlessHost& _host;
    Dice& _dice;
    std::map<int, Point> _fingers; ///< those that are down
    bool _mouseIsDown = false;
};

} // namespace rampiro::randomplay
