#pragma once

#include "com/project/buttons/MultiIOButton.hpp"

namespace rampiro {

/// Offers to let a player in, or to leave one out. Its panel does the toggling.
class EnablePlayerButton : public MultiIOButton {
public:
    explicit EnablePlayerButton(const Placement& placement);

    /// Whether a press will enable the player.
    bool enableMode() const { return _enableMode; }
    void setEnableMode(bool enableMode);

private:
    bool _enableMode = true;
};

} // namespace rampiro
