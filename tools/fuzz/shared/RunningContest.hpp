#pragma once

#include "robot/Contestant.hpp"
#include "robot/Friend.hpp"

namespace rampiro::fuzz {

/// The messaging edition, started once and used for input after input, each of which leaves it on the home
/// screen.
class RunningContest {
public:
    RunningContest();

    void goHome();

    headless::HeadlessHost host;
    Contestant player{host};
    std::optional<Friend> other{Friend::Role::Inviter}; ///< a new one takes over the line
};

} // namespace rampiro::fuzz
