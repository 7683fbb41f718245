#pragma once

#include "platform/events/Event.hpp"

namespace rampiro {

/// A step in an object's life. WILL_CLEARED comes once, as its clear() begins.
class CustomEvent : public Event {
public:
    static constexpr std::string_view WILL_CLEARED = "customEventWillCleared";
    static constexpr std::string_view DISTRIBUTED = "customEventDistributed";
    static constexpr std::string_view INITIALIZED = "customEventInitialized";

    using Event::Event;

    std::unique_ptr<Event> clone() const override {
        return std::make_unique<CustomEvent>(type(), bubbles(), cancelable());
    }

    std::string toString() const override {
        return "[Class CustomEvent] " + type() + " dispatched by " + targetToString();
    }
};

} // namespace rampiro
