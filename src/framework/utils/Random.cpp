/*
 * Stretches one value from the runtime's random source over a range, and shuffles text by code
 * points, so that no UTF-8 sequence is torn apart.
 */
#include "framework/utils/Random.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/core/Strings.hpp"

namespace rampiro {

double Random::extract(double min, double max, Rounding rounding, double step) {
    if (min > max) {
        std::swap(min, max);
    }
    if (step > 0) {
        // From 10 to 20 by 4, it draws 0, 1 or 2 steps: 10, 14 or 18. The caller's rounding is not
        // applied here.
        return min + step * extract(0, std::floor((max - min) / step), roundHalfUp);
    }
    const double low = min - 0.5;
    const double drawn = std::clamp(low + Runtime::current().random() * (max + 0.5 - low), min, max);
    return rounding ? rounding(drawn) : drawn;
}

int Random::extractInteger(int min, int max) {
    return static_cast<int>(extract(min, max, roundHalfUp));
}

std::string Random::mixString(std::string_view text) {
    return encodeUtf8(mixArray(decodeUtf8(text)));
}

} // namespace rampiro
