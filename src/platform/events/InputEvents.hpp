#pragma once

#include "platform/events/Event.hpp"
#include "platform/geom/Point.hpp"

namespace rampiro {

/// The pointer, which is the mouse or the first finger down. All but the two roll types bubble.
class MouseEvent : public Event {
public:
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view ROLL_OVER = "rollOver";
    static constexpr std::string_view ROLL_OUT = "rollOut";

    MouseEvent(std::string_view type, Point where)
        : Event(type, type != ROLL_OVER && type != ROLL_OUT), stagePoint(where) {}

    Point stagePoint;
};

/// One finger. It bubbles from whatever lies under the finger at that moment.
class TouchEvent : public Event {
public:
    static constexpr std::string_view TOUCH_BEGIN = "touchBegin";
    static constexpr std::string_view TOUCH_END = "touchEnd";

    TouchEvent(std::string_view type, int id, Point where)
        : Event(type, true), touchPointID(id), stagePoint(where) {}

    int touchPointID; ///< above 0, and never used twice in a run
    Point stagePoint;
};

enum class HardwareKey { Back, Menu, Search };

/// Aimed at the outermost root, so that the stage hears it in the capture phase.
class KeyboardEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";

    explicit KeyboardEvent(HardwareKey pressed) : Event(KEY_DOWN, true, true), key(pressed) {}

    HardwareKey key;
};

enum class Orientation { Default, RotatedLeft, RotatedRight, UpsideDown, Unknown };

std::string_view toString(Orientation orientation);

/// Aimed like a key. Preventing the default of ORIENTATION_CHANGING keeps the stage as it is.
class OrientationEvent : public Event {
public:
    static constexpr std::string_view ORIENTATION_CHANGING = "orientationChanging";
    static constexpr std::string_view ORIENTATION_CHANGE = "orientationChange";

    OrientationEvent(std::string_view type, Orientation after)
        : Event(type, true, type == ORIENTATION_CHANGING), afterOrientation(after) {}

    Orientation afterOrientation;
};

/// A click on a link whose address begins with "event:"; `text` is the rest of that address.
class TextEvent : public Event {
public:
    static constexpr std::string_view LINK = "link";

    explicit TextEvent(std::string rest) : Event(LINK, true), text(std::move(rest)) {}

    std::string text;
};

} // namespace rampiro
