#pragma once

#include "baker/sound/Audio.hpp"

namespace rampiro::baker {

/// Integrated loudness in LUFS.
double loudness(const Audio& audio);

float peak(const Audio& audio);

/// Brings a loop to the loudness that all the music shares, holds its peaks down and closes its seam.
void masterMusic(Audio& loop);

/// Fades an effect's ends, so that it cannot click, and scales it to the given peak.
void masterEffect(Audio& effect, double wantedPeak);

} // namespace rampiro::baker
