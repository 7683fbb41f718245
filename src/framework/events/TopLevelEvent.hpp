/*
 * Names two start-up stages as event types and adds no data to Event, so clone() needs only the
 * type and the two flags, and leaves the target behind.
 */
#pragma once

#include "platform/events/Event.hpp"

namespace rampiro {

/// A stage of the start-up, announced through TopLevel's hub.
class TopLevelEvent : public Event {
public:
    static constexpr std::string_view INITIALIZED = "toplevelEventInitialized";
    static constexpr std::string_view MAIN_LOADED = "toplevelEventMainLoaded";

    using Event::Event;

    std::unique_ptr<Event> clone() const override {
        return std::make_unique<TopLevelEvent>(type(), bubbles(), cancelable());
    }

    std::string toString() const override {
        return "[Class TopLevelEvent] " + type() + " dispatched by " + targetToString();
    }
};

} // namespace rampiro
