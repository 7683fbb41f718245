#pragma once

#include "platform/events/Event.hpp"

namespace rampiro {

/// What the pointer does to a button, announced on the button by its ButtonDispatcher.
class ButtonEvent : public Event {
public:
    static constexpr std::string_view MOUSE_DOWN = "buttonDispatcherMouseDown";
    static constexpr std::string_view MOUSE_UP = "buttonDispatcherMouseUp";
    static constexpr std::string_view ROLL_OVER = "buttonDispatcherRollOver";
    static constexpr std::string_view ROLL_OUT = "buttonDispatcherRollOut";
    static constexpr std::string_view MOUSE_LEAVE = "buttonDispatcherMouseLeave";
    static constexpr std::string_view LONG_DOWN = "buttonDispatcherLongDown";
    static constexpr std::string_view KEEP_DOWN = "buttonDispatcherKeepDown";
    static constexpr std::string_view MOUSE_MOVE = "buttonDispatcherMouseMove";

    /// From a button's first press on, this follows every release anywhere, even one over the button.
    static constexpr std::string_view MOUSE_UP_OUTSIDE = "buttonDispatcherMouseUpOutside";

    /// Plain Events of a SpriteOverWait.
    static constexpr std::string_view ROLL_OVERWAIT = "buttonDispatcherOverwaitRollOver";
    static constexpr std::string_view ROLL_OUTWAIT = "buttonDispatcherOverwaitRollOut";

    /// For a button to announce when it has been activated.
    static constexpr std::string_view FIRED = "fired";

    using Event::Event;

    std::unique_ptr<Event> clone() const override {
        return std::make_unique<ButtonEvent>(type(), bubbles(), cancelable());
    }

    std::string toString() const override {
        return "[Class ButtonEvent] " + type() + " dispatched by " + targetToString();
    }
};

} // namespace rampiro
