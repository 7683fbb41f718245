#pragma once

#include "com/project/buttons/MultiIOButton.hpp"

namespace rampiro {

/// The switch between races of 4 and 8 laps, and the only writer of Vars::laps.
class LapsPanel : public MultiIOButton {
public:
    explicit LapsPanel(const Placement& placement,
                       const ButtonSettings& settings = ButtonDispatcher::defaultSettings);

    int laps() const { return _laps; }

    /// Kept between 4 and 8.
    void setLaps(int laps);

private:
    void firedHandler();

    int _laps = 0;
};

} // namespace rampiro
