#pragma once

#include "platform/display/Sprite.hpp"

namespace rampiro {

/// Only the look of a button: its part `over` shows while the pointer is on it. Whoever places it listens to
/// the plain pointer events, and decides whether it sounds.
class Pressable : public Sprite {
public:
    explicit Pressable(const Placement& placement);
};

} // namespace rampiro
