#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace rampiro::baker {

/// Uncompressed sound. Samples are interleaved and full scale is 1; a frame is one sample per channel.
struct Audio {
    static constexpr int RATE = 44100;

    std::size_t channels = 1;
    std::vector<float> samples;

    static std::size_t framesIn(double seconds) {
        return static_cast<std::size_t>(std::lround(seconds * RATE));
    }
    std::size_t frames() const { return samples.size() / channels; }
};

} // namespace rampiro::baker
