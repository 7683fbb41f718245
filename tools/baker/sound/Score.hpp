#pragma once

#include "baker/sound/Audio.hpp"

#include <filesystem>

namespace rampiro::baker {

/// Plays an ABC score on sampled instruments, as a stereo loop: what still rings after the last bar is
/// mixed into the first. The score keeps one tempo. Throws when abc2midi has any complaint about it.
Audio renderScore(const std::filesystem::path& score);

} // namespace rampiro::baker
