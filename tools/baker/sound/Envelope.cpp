/*
 * Reads an envelope into points in rising order of time and finds a value by binary search and an
 * eased blend of the two points around it.
 */
#include "baker/sound/Envelope.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace rampiro::baker {

Envelope::Envelope(const std::string& text) {
    const bool constant = text.find(':') == std::string::npos;
    // A plain `440` becomes the single point `0:440`. Empty text fails below, so there is always a
    // point for `at` to use.
    std::istringstream words(constant ? "0:" + text : text);
    while (!(words >> std::ws).eof()) {
        Point point{};
        char colon = 0;
        if (!(words >> point.seconds >> colon >> point.value) || colon != ':' ||
            (!_points.empty() && point.seconds <= _points.back().seconds)) {
            throw std::runtime_error("\"" + text + "\" is not an envelope");
        }
        _points.push_back(point);
    }
}

double Envelope::at(double seconds) const {
    const auto next = std::ranges::upper_bound(_points, seconds, {}, &Point::seconds);
    if (next == _points.begin()) {
        return next->value;
    }
    const Point& last = *std::prev(next);
    if (next == _points.end()) {
        return last.value;
    }
    // Quick at first and settling late, the way a note dies away and an engine gathers speed.
    const double remaining = (next->seconds - seconds) / (next->seconds - last.seconds);
    // Halfway in time from 0 to 1, `remaining` is 0.5 and its square 0.25, giving 0.75.
    return std::lerp(next->value, last.value, remaining * remaining);
}

} // namespace rampiro::baker
