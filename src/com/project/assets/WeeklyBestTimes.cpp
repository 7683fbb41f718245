/*
 * Sets up a highscore panel with the weekly chart's service and seven rows, leaving the rest to
 * HighscorePanel.
 */
#include "com/project/assets/WeeklyBestTimes.hpp"

#include "com/project/GameServer.hpp"

namespace rampiro {

namespace {

constexpr int WEEKLY_ROWS = 7;

} // namespace

WeeklyBestTimes::WeeklyBestTimes(const Placement& placement)
    : HighscorePanel(placement, {GameServer::WEEKLY_CHART, WEEKLY_ROWS, "bestWeekly"}) {}

} // namespace rampiro
