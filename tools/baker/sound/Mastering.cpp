#include "baker/sound/Mastering.hpp"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace rampiro::baker {
namespace {

constexpr double MUSIC_LUFS = -15;
constexpr double MUSIC_CEILING = 0.72; // the encoder overshoots by up to a fifth
constexpr double LIMITER_ATTACK_SECONDS = 0.002;
constexpr double LIMITER_RELEASE_SECONDS = 0.06;

constexpr double SEAM_SILENCE_SECONDS = 0.0015;
constexpr double FADE_SECONDS = 0.003;

void scale(Audio& audio, double gain) {
    for (float& sample : audio.samples) {
        sample *= static_cast<float>(gain);
    }
}

void scaleFrame(Audio& audio, std::size_t frame, double gain) {
    for (std::size_t channel = 0; channel < audio.channels; ++channel) {
        audio.samples[frame * audio.channels + channel] *= static_cast<float>(gain);
    }
}

/// Lets each dip in the gain recover gradually in the direction of the iterators. Two rounds carry a dip
/// over the end of the loop.
template <class Iterator>
void spreadDips(Iterator first, Iterator last, double seconds) {
    const double kept = std::exp(-1 / (seconds * Audio::RATE));
    double gain = 1;
    for (int round = 0; round < 2; ++round) {
        for (Iterator step = first; step != last; ++step) {
            gain = std::min(*step, 1 - (1 - gain) * kept);
            *step = gain;
        }
    }
}

void limit(Audio& loop) {
    std::vector<double> gains(loop.frames(), 1);
    for (std::size_t index = 0; index < loop.samples.size(); ++index) {
        const double size = std::abs(loop.samples[index]);
        if (size > MUSIC_CEILING) {
            double& gain = gains[index / loop.channels];
            gain = std::min(gain, MUSIC_CEILING / size);
        }
    }
    spreadDips(gains.rbegin(), gains.rend(), LIMITER_ATTACK_SECONDS);
    spreadDips(gains.begin(), gains.end(), LIMITER_RELEASE_SECONDS);
    for (std::size_t frame = 0; frame < gains.size(); ++frame) {
        scaleFrame(loop, frame, gains[frame]);
    }
}

void fadeEnds(Audio& audio, std::size_t silentLead) {
    const std::size_t length = Audio::framesIn(FADE_SECONDS);
    std::fill_n(audio.samples.begin(), silentLead * audio.channels, 0.0F);
    for (std::size_t step = 0; step < length; ++step) {
        const double gain = (1 - std::cos(std::numbers::pi * step / length)) / 2;
        scaleFrame(audio, silentLead + step, gain);
        scaleFrame(audio, audio.frames() - 1 - step, gain);
    }
}

// The game starts each round of a loop a millisecond in, so no waveform could run on unbroken. The seam is
// a dip to silence instead, placed just ahead of the first downbeat, which masks it.
void closeSeam(Audio& loop) {
    const std::size_t lead = Audio::framesIn(SEAM_SILENCE_SECONDS + FADE_SECONDS) * loop.channels;
    std::rotate(loop.samples.begin(), loop.samples.end() - std::ptrdiff_t(lead), loop.samples.end());
    fadeEnds(loop, Audio::framesIn(SEAM_SILENCE_SECONDS));
}

} // namespace

double loudness(const Audio& audio) {
    const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
    const std::unique_ptr<ebur128_state, decltype(destroy)> meter(
        ebur128_init(static_cast<unsigned>(audio.channels), Audio::RATE, EBUR128_MODE_I));
    double lufs = 0;
    if (!meter || ebur128_add_frames_float(meter.get(), audio.samples.data(), audio.frames()) != 0 ||
        ebur128_loudness_global(meter.get(), &lufs) != 0 || !std::isfinite(lufs)) {
        throw std::runtime_error("the sound is silent");
    }
    return lufs;
}

float peak(const Audio& audio) {
    float highest = 0;
    for (const float sample : audio.samples) {
        highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

void masterMusic(Audio& loop) {
    // Limiting costs a little loudness, which the second round gives back.
    for (int round = 0; round < 2; ++round) {
        scale(loop, std::pow(10, (MUSIC_LUFS - loudness(loop)) / 20));
        limit(loop);
    }
    closeSeam(loop);
}

void masterEffect(Audio& effect, double wantedPeak) {
    fadeEnds(effect, 0);
    const float highest = peak(effect);
    if (!(highest > 0)) {
        throw std::runtime_error("the sound is silent");
    }
    scale(effect, wantedPeak / highest);
}

} // namespace rampiro::baker
