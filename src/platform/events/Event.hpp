#pragma once

#include "platform/core/Tracked.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace rampiro {

class EventDispatcher;

/// Something that happened, told to the listeners of its type. On the display tree it travels from the stage
/// down to its target, and back up when it bubbles.
class Event {
public:
    enum class Phase { Capture, Target, Bubble };

    static constexpr std::string_view ENTER_FRAME = "enterFrame"; ///< on any display object; does not travel
    static constexpr std::string_view RESIZE = "resize";          ///< on the stage, like the next three
    static constexpr std::string_view MOUSE_LEAVE = "mouseLeave";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view CHANGE =
        "change"; ///< on a text field, like the next three; they bubble
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";
    static constexpr std::string_view SOFT_KEYBOARD_DEACTIVATE = "softKeyboardDeactivate";

    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false)
        : _type(type), _bubbles(bubbles), _cancelable(cancelable) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }
    Phase phase() const { return _phase; }

    /// Null before the first dispatch and once the source is gone.
    EventDispatcher* target() const;

    void preventDefault() { _defaultPrevented = _cancelable; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

    /// The remaining listeners of the current object still hear the event, unless it is stopped immediately.
    void stopPropagation() { _stopped = true; }
    void stopImmediatePropagation() { _stopped = _stoppedImmediately = true; }

    virtual std::unique_ptr<Event> clone() const;
    virtual std::string toString() const;

protected:
    /// The target's text form, or "null".
    std::string targetToString() const;

private:
    friend class EventDispatcher;

    std::string _type;
    bool _bubbles;
    bool _cancelable;
    bool _defaultPrevented = false;
    bool _stopped = false;
    bool _stoppedImmediately = false;
    Phase _phase = Phase::Target;
    WeakRef<EventDispatcher> _target;
};

} // namespace rampiro
