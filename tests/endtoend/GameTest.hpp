#pragma once

#include "robot/Robot.hpp"
#include "support/HeadlessTest.hpp"

namespace rampiro {

inline const std::string BEST = "highscore/bestEverTimesPanel/";
inline const std::string WEEKLY = "highscore/weeklyBestTimes/";
inline const std::string SEARCH = "highscore/selectGhostPanel/";

/// A test of the whole game, which the robot starts and plays.
class GameTest : public HeadlessTest {
protected:
    explicit GameTest(headless::HeadlessOptions options = {}) : HeadlessTest(std::move(options)) {}

    Robot robot{host};
};

/// One run of the game among several in a test. The game's state is static, so each needs a process of its
/// own; call this from a test without a host. A failure inside it fails the test.
void inRunOfItsOwn(const headless::HeadlessOptions& options,
                   const std::function<void(headless::HeadlessHost&, Robot&)>& play);

} // namespace rampiro
