#pragma once

#include "framework/display/SpriteOverWait.hpp"

namespace rampiro {

/// The opacity of whatever is on show but will not act.
inline constexpr double REFUSED_ALPHA = 0.3;

/// The base of the game's buttons. Its optional part `over` shows while the pointer is on it, and a release
/// on it announces ButtonEvent::FIRED and then plays the press sound.
class MultiIOButton : public SpriteOverWait {
public:
    using SpriteOverWait::SpriteOverWait;
};

} // namespace rampiro
