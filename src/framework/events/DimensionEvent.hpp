#pragma once

#include "platform/events/Event.hpp"

#include <vector>

namespace rampiro {

struct Dimensions {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double scaleX = 1;
    double scaleY = 1;

    /// The names of the members that differ, in the order above.
    std::vector<std::string> changesFrom(const Dimensions& before) const;
};

/// An object's geometry after a change, with the names of what changed.
class DimensionEvent : public Event, public Dimensions {
public:
    static constexpr std::string_view UPDATED = "dimensionEventUpdated";

    DimensionEvent(std::string_view type, std::vector<std::string> changes, const Dimensions& dimensions)
        : Event(type), Dimensions(dimensions), changesOn(std::move(changes)) {}

    bool xChanged() const { return changed("x"); }
    bool yChanged() const { return changed("y"); }
    bool widthChanged() const { return changed("width"); }
    bool heightChanged() const { return changed("height"); }
    bool scaleXChanged() const { return changed("scaleX"); }
    bool scaleYChanged() const { return changed("scaleY"); }

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;

    std::vector<std::string> changesOn;

private:
    bool changed(std::string_view name) const;
};

} // namespace rampiro
