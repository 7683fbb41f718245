#pragma once

#include "hosts/native/VorbisStream.hpp"
#include "platform/host/Audio.hpp"

#include <mutex>
#include <vector>

namespace rampiro::desktop {

/// Adds up the sounds that are playing. play() is for the game's thread and returns at once; all decoding is
/// done piece by piece in mix(), on the audio device's thread, so music takes no memory beyond its file.
class Mixer {
public:
    /// That of every baked sound, in samples a second.
    static constexpr int RATE = 44100;

    /// A sound that would be one too many is not heard.
    static constexpr std::size_t MOST_VOICES = 32;

    std::shared_ptr<SoundChannel> play(const SharedBytes& encoded, const Playback& playback);
    void mix(std::span<native::StereoSample> output);

private:
    class Voice;

    std::mutex _arrivalsMutex;
    std::vector<std::shared_ptr<Voice>> _arrivals;
    std::vector<std::shared_ptr<Voice>> _voices;
};

} // namespace rampiro::desktop
