#pragma once

#include "baker/Job.hpp"

namespace rampiro::baker {

/// The jobs of every recipe for the sources in `assets`, the slowest first.
std::vector<Job> allJobs(const Path& assets);

} // namespace rampiro::baker
