#pragma once

#include "framework/core/StaticOnly.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rampiro {

/// How to draw from a list: `{.exclude = carsInUse}`.
template <typename T>
struct Draw {
    int from = -1; ///< the first index to draw from; -1 for the list's first
    int to = -1;   ///< the last; -1 for the list's last
    std::vector<T> exclude;
};

/// Draws and shuffles, from the runtime's random source.
class Random : public StaticOnly<Random> {
public:
    using Rounding = double (*)(double);

    /// A real from min to max, each of which also takes the half unit beyond it, so that rounding to the
    /// nearest gives every whole number the same chance. With a step above 0: min and some number of steps.
    static double extract(double min, double max, Rounding rounding = nullptr, double step = -1);

    /// Both ends are included.
    static int extractInteger(int min, int max);

    template <typename T>
    static int extractArrayIndex(const std::vector<T>& list, int from = -1, int to = -1) {
        return extractInteger(from == -1 ? 0 : from, to == -1 ? static_cast<int>(list.size()) - 1 : to);
    }

    /// None when there is nothing left to draw.
    template <typename T>
    static std::optional<T> extractFromArray(const std::vector<T>& list, const Draw<T>& draw = {}) {
        const int last = static_cast<int>(list.size()) - 1;
        const int from = draw.from == -1 ? 0 : draw.from;
        const int to = draw.to == -1 ? last : draw.to;

        std::vector<T> allowed;
        for (int i = std::max(std::min(from, to), 0); i <= std::min(std::max(from, to), last); ++i) {
            const T& element = list[static_cast<std::size_t>(i)];
            if (std::find(draw.exclude.begin(), draw.exclude.end(), element) == draw.exclude.end()) {
                allowed.push_back(element);
            }
        }
        if (allowed.empty()) {
            return std::nullopt;
        }
        return allowed[static_cast<std::size_t>(extractArrayIndex(allowed))];
    }

    /// Draws an element and takes it out of the list.
    template <typename T>
    static std::optional<T> removeFromArray(std::vector<T>& list, const Draw<T>& draw = {}) {
        std::optional<T> drawn = extractFromArray(list, draw);
        if (drawn) {
            list.erase(std::find(list.begin(), list.end(), *drawn));
        }
        return drawn;
    }

    /// A shuffled copy; with a count above 0, only that many of its first elements.
    template <typename List>
    [[nodiscard]] static List mixArray(List list, std::size_t count = 0) {
        for (int unmoved = static_cast<int>(list.size()); unmoved > 0; --unmoved) {
            const auto drawn = list.begin() + extractInteger(0, unmoved - 1);
            std::rotate(drawn, drawn + 1, list.end());
        }
        if (count > 0 && count < list.size()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(count), list.end());
        }
        return list;
    }

    static std::string mixString(std::string_view text);
};

} // namespace rampiro
