#pragma once

#include "baker/Job.hpp"

namespace rampiro::baker {

/// The scores (`.abc`) and effects (`.xml`) of `sounds/`, each as the sound of its file's name.
std::vector<Job> soundJobs(const Path& assets);

} // namespace rampiro::baker
