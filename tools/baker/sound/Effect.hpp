#pragma once

#include "baker/sound/Audio.hpp"

#include <filesystem>

namespace rampiro::baker {

/// Synthesises the mono effect that an <effect> file describes (docs/sound.md), at the peak
/// level that it asks for. Throws when the description is faulty.
Audio renderEffect(const std::filesystem::path& description);

} // namespace rampiro::baker
