#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace rampiro::baker::track {

/// Random numbers that are the same on every machine, so that a scenery file always gives the same picture.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _state(seed) {}

    /// Seeded by a text: an element keeps its own luck when others are added around it.
    explicit Dice(std::string_view seed) {
        for (const char letter : seed) {
            _state = _state * 31 + static_cast<unsigned char>(letter);
        }
    }

    float between(float low, float high) {
        return low + (high - low) * static_cast<float>(next() >> 8) / static_cast<float>(1 << 24);
    }

    template <typename T>
    const T& pick(const std::vector<T>& choices) {
        return choices[next() % choices.size()];
    }

private:
    std::uint32_t next() {
        std::uint32_t bits = _state += 0x9E3779B9U;
        bits = (bits ^ bits >> 16) * 0x21F0AAADU;
        bits = (bits ^ bits >> 15) * 0x735A2D97U;
        return bits ^ bits >> 15;
    }

    std::uint32_t _state = 0;
};

} // namespace rampiro::baker::track
