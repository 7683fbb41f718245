/*
 * Compares two geometries member by member and carries the names of those that differ in an event,
 * which answers questions about a single member by searching that list.
 */
#include "framework/events/DimensionEvent.hpp"

#include <algorithm>

namespace rampiro {

std::vector<std::string> Dimensions::changesFrom(const Dimensions& before) const {
    static constexpr std::pair<const char*, double Dimensions::*> MEMBERS[] = {
        {"x", &Dimensions::x},           {"y", &Dimensions::y},           {"width", &Dimensions::width},
        {"height", &Dimensions::height}, {"scaleX", &Dimensions::scaleX}, {"scaleY", &Dimensions::scaleY},
    };
    std::vector<std::string> names;
    for (const auto& [name, member] : MEMBERS) {
        // Exact comparison, so the slightest difference counts. From x 0, scaleX 1 to x 5, scaleX
        // 2 the result is "x", "scaleX".
        if (this->*member != before.*member) {
            names.emplace_back(name);
        }
    }
    return names;
}

std::unique_ptr<Event> DimensionEvent::clone() const {
    // Here *this serves as the Dimensions argument; the target is not carried over.
    return std::make_unique<DimensionEvent>(type(), changesOn, *this);
}

std::string DimensionEvent::toString() const {
    std::string names;
    for (const std::string& name : changesOn) {
        names += (names.empty() ? "" : ",") + name;
    }
    return "[Class DimensionEvent] dispatched by " + targetToString() + " on " + names;
}

bool DimensionEvent::changed(std::string_view name) const {
    return std::find(changesOn.begin(), changesOn.end(), name) != changesOn.end();
}

} // namespace rampiro
