#pragma once

#include "baker/Job.hpp"

namespace rampiro::baker {

/// Each `art/cars/Car7.svg`, drawn nose to the right, as the picture `CarLarge7` and, small and nose up, as
/// `CarSkin7`. The small one leaves out whatever has the class `large-only`.
std::vector<Job> carJobs(const Path& assets);

} // namespace rampiro::baker
