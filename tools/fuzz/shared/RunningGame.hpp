#pragma once

#include "robot/Robot.hpp"

namespace rampiro::fuzz {

/// The whole game, started once and used for input after input, each of which leaves it on the home screen.
/// It moves between screens as their buttons would, without the waits that a touch needs.
class RunningGame {
public:
    RunningGame();

    void goTo(std::string_view address);
    void choose(GameMode mode);
    void goHome();

    headless::HeadlessHost host;
    Robot robot{host};
};

} // namespace rampiro::fuzz
