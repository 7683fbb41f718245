#pragma once

#include "com/project/assets/HighscorePanel.hpp"

namespace rampiro {

/// The chart of all time.
class BestEverTimesPanel : public HighscorePanel {
public:
    explicit BestEverTimesPanel(const Placement& placement);
};

} // namespace rampiro
