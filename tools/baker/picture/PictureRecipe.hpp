#pragma once

#include "baker/Job.hpp"

namespace rampiro::baker {

/// Each `Name.svg` below `art/` as the picture `Name`, those of `art/loader/` for the loader module.
/// Files and folders that start with `_` are shared pieces; `scenery/` and `cars/` have recipes of their own.
std::vector<Job> pictureJobs(const Path& assets);

} // namespace rampiro::baker
