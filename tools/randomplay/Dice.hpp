#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace rampiro::randomplay {

/// Chance that is the same for one seed on every machine, which the standard distributions are not.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _engine(seed) {}

    /// In [0, 1).
    double real() { return static_cast<double>(_engine() >> 11U) * 0x1p-53; }

    /// Both ends can come up.
    int between(int least, int most) { return least + static_cast<int>(real() * (most - least + 1)); }
    std::size_t below(std::size_t count) { return _engine() % count; }
    bool oneIn(int cases) { return between(1, cases) == 1; }

    template <typename List>
    auto among(const List& list) {
        return *std::next(std::begin(list), static_cast<std::ptrdiff_t>(below(std::size(list))));
    }

    template <typename Item>
    Item among(std::initializer_list<Item> list) {
        return among<std::initializer_list<Item>>(list);
    }

private:
    std::mt19937_64 _engine;
};

} // namespace rampiro::randomplay
