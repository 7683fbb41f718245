#pragma once

#include "framework/display/Extended.hpp"

namespace rampiro {

/// Base of the panels and buttons.
class SpriteExtended : public Extended<Sprite> {
public:
    using Extended::Extended;

    std::string toString() const override { return "[Class SpriteExtended]"; }
};

} // namespace rampiro
