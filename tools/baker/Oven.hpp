#pragma once

#include "baker/Cache.hpp"

#include <iosfwd>

namespace rampiro::baker {

/// Returns the assets of all the jobs, in the jobs' order: from the cache where it can, and else by running
/// them on every core, with a line of progress for each. A job that fails does not stop the others; at the
/// end one std::runtime_error tells of all that did.
BakedAssets runJobs(const std::vector<Job>& jobs, Cache& cache, std::ostream& progress);

} // namespace rampiro::baker
