#pragma once

#include "platform/host/Graphics.hpp"

namespace rampiro {

/// One playing of a sound. Letting go of it leaves the sound playing; once the sound has ended, or its host
/// is gone, it does nothing.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    virtual void stop() = 0;
    virtual void setVolume(double volume) = 0;
};

struct Playback {
    double offset =
        0; ///< milliseconds skipped the first time round; later rounds are whole, so loops have no gap
    int loops = 1;     ///< times played
    double volume = 1; ///< 0 to 1
};

class Audio {
public:
    virtual ~Audio() = default;

    /// A hint that a sound will be wanted soon. Neither call may hold up a frame.
    virtual void prepare(const std::string& name, const SharedBytes& encoded) = 0;

    /// Never null, not even without an audio device. At least 16 channels play at once.
    virtual std::shared_ptr<SoundChannel> play(const std::string& name, const SharedBytes& encoded,
                                               const Playback& playback) = 0;
};

} // namespace rampiro
