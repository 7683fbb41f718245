#pragma once

#include "baker/Job.hpp"

namespace rampiro::baker {

/// Each file of `layouts/` as it stands: loader.xml for the loader module, the others for the main module.
std::vector<Job> layoutJobs(const Path& assets);

/// `replays/track7.txt` as the text `Track7Replays`.
std::vector<Job> replayJobs(const Path& assets);

} // namespace rampiro::baker
