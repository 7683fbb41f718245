#pragma once

#include "com/project/sections/PopUp.hpp"

namespace rampiro {

class GenericButton;

/// The switches for music and sound effects, and the choice of laps. None of them is kept between runs.
class Settings : public PopUp {
public:
    explicit Settings(const Placement& placement);

private:
    void enableMusicButton_firedHandler();
    void enableSoundsButton_firedHandler();

    GenericButton& _enableMusicButton;
    GenericButton& _enableSoundsButton;
};

} // namespace rampiro
