#pragma once

#include "framework/display/Extended.hpp"

namespace rampiro {

/// Base of the panels that have an animation of their own.
class TimelineExtended : public Extended<Timeline> {
public:
    using Extended::Extended;

    std::string toString() const override { return "[Class TimelineExtended]"; }
};

} // namespace rampiro
