#pragma once

#include "baker/Job.hpp"

namespace rampiro::baker {

/// For each configuration in `tracks/`: its text, its big picture, its thumbnail, its overlays and its
/// symbol.
std::vector<Job> trackJobs(const Path& assets);

/// Only the big picture of one track, such as "track3" or "contest1".
Image paintTrack(const Path& assets, const std::string& track);

} // namespace rampiro::baker
