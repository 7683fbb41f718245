#pragma once

#include "platform/core/Runtime.hpp"

namespace rampiro {

/// Whole milliseconds since it was made.
class Stopwatch {
public:
    long elapsed() const { return static_cast<long>(Runtime::current().now() - _start); }

private:
    double _start = Runtime::current().now();
};

} // namespace rampiro
