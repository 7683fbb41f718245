#pragma once

#include <chrono>

namespace rampiro::server {

/// A date and time of day, stored as seconds since 1970.
using Moment = std::chrono::sys_seconds;

} // namespace rampiro::server
