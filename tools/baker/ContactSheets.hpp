#pragma once

#include "baker/media/Files.hpp"

namespace rampiro::baker {

/// Draws tracks.png, previews.png and cars.png in `folder`, from the modules that were baked to `output`.
void writeContactSheets(const Path& output, const Path& folder);

} // namespace rampiro::baker
