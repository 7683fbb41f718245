#pragma once

#include "baker/sound/Audio.hpp"

#include <string>

namespace rampiro::baker {

/// The bytes of an Ogg Vorbis file; the same sound always gives the same bytes. Quality runs from 0 to 1.
std::string encodeVorbis(const Audio& audio, float quality);

} // namespace rampiro::baker
