#pragma once

#include "com/project/assets/HighscorePanel.hpp"

namespace rampiro {

/// The chart of the last seven days.
class WeeklyBestTimes : public HighscorePanel {
public:
    explicit WeeklyBestTimes(const Placement& placement);
};

} // namespace rampiro
