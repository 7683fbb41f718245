/*
 * Mixes compressed sounds into one stereo buffer. play() only queues a voice under a lock; the
 * next mix() takes the queue in, lets every voice decode and add its share, and drops those that
 * are over. The caller's channel and the mixer share the voice, whose volume and stop flag are
 * atomic because one thread sets them and another reads them.
 */
#include "hosts/desktop/Mixer.hpp"

#include <algorithm>
#include <array>
#include <atomic>

namespace rampiro::desktop {

using native::StereoSample;

namespace {

/// A change of volume, and a stop, glide this much a sample: a jump would click.
constexpr float GLIDE = 1.0F / 256;
constexpr std::size_t PIECE_SAMPLES = 1024;

float toGain(double volume) {
    return static_cast<float>(std::clamp(volume, 0.0, 1.0));
}

} // namespace

class Mixer::Voice : public SoundChannel {
public:
    Voice(SharedBytes encoded, const Playback& playback)
        : _encoded(std::move(encoded)), _offset(playback.offset), _roundsLeft(std::max(playback.loops, 1)),
          _gain(toGain(playback.volume)), _wantedGain(_gain) {}

    void stop() override { _stopped = true; }
    void setVolume(double volume) override { _wantedGain = toGain(volume); }

    /// False when the sound is over.
    bool addTo(std::span<StereoSample> output) {
        const bool stopped = _stopped;
        // Opened on the first mix, on the audio thread. A voice stopped before then never opens
        // its stream and is dropped at once.
        if (!_stream && !stopped) {
            _stream.emplace(_encoded).seek(_offset);
        }
        const float wantedGain = stopped ? 0 : _wantedGain.load();
        std::array<StereoSample, PIECE_SAMPLES> piece;
        while (_stream && !output.empty()) {
            const std::size_t count = read(std::span(piece).first(std::min(piece.size(), output.size())));
            for (std::size_t index = 0; index < count; ++index) {
                // From full volume to silence takes 256 samples, about 6 ms at 44100 a second. The
                // last step is the exact difference, so the test for 0 below is met.
                _gain += std::clamp(wantedGain - _gain, -GLIDE, GLIDE);
                output[index].left += piece[index].left * _gain;
                output[index].right += piece[index].right * _gain;
            }
            output = output.subspan(count);
            if (count == 0 || (stopped && _gain == 0)) {
                _stream.reset();
            }
        }
        return _stream.has_value();
    }

private:
    std::size_t read(std::span<StereoSample> piece) {
        const std::size_t count = _stream->read(piece);
        // With two rounds, the first end leaves one and starts again from 0, not from the offset;
        // the second end returns 0, which ends the voice.
        if (count > 0 || --_roundsLeft == 0) {
            return count;
        }
        _stream->seek(0);
        return _stream->read(piece);
    }

    SharedBytes _encoded;
    std::optional<native::VorbisStream> _stream;
    double _offset;
    int _roundsLeft;
    float _gain;
    std::atomic<float> _wantedGain;
    std::atomic<bool> _stopped = false;
};

std::shared_ptr<SoundChannel> Mixer::play(const SharedBytes& encoded, const Playback& playback) {
    auto voice = std::make_shared<Voice>(encoded, playback);
    // Without a device nobody ever takes the arrivals in, so they too are limited.
    if (const std::scoped_lock lock(_arrivalsMutex); _arrivals.size() < MOST_VOICES) {
        _arrivals.push_back(voice);
    }
    return voice;
}

void Mixer::mix(std::span<StereoSample> output) {
    {
        const std::scoped_lock lock(_arrivalsMutex);
        // With 30 voices playing and 5 arrivals, the first 2 get in and the rest are dropped. This
        // also keeps _voices within MOST_VOICES, so the subtraction cannot wrap.
        _arrivals.resize(std::min(_arrivals.size(), MOST_VOICES - _voices.size()));
        _voices.insert(_voices.end(), _arrivals.begin(), _arrivals.end());
        _arrivals.clear();
    }
    std::ranges::fill(output, StereoSample{});
    std::erase_if(_voices, [&](const auto& voice) { return !voice->addTo(output); });
    for (StereoSample& sample : output) {
        sample = {std::clamp(sample.left, -1.0F, 1.0F), std::clamp(sample.right, -1.0F, 1.0F)};
    }
}

} // namespace rampiro::desktop
