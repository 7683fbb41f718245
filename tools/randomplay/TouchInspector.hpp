#pragma once

#include "randomplay/Inspector.hpp"
#include "robot/Robot.hpp"

namespace rampiro::randomplay {

/// For the editions in which everybody races on one screen.
class TouchInspector : public Inspector {
public:
    explicit TouchInspector(headless::HeadlessHost& host);

    bool hasRace() const override;
    void finishRace() override;

private:
    void checkRace() const override;
    bool canSetOut() const override;

    Robot _robot{_host};
};

} // namespace rampiro::randomplay
