#pragma once

#include "framework/events/ButtonEvent.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/time/Interval.hpp"

namespace rampiro {

struct ButtonSettings {
    bool isButton = true; ///< shows the hand cursor, and its children take no touches of their own
    bool releaseOutsideOnMouseLeave = true;
    bool rollOutOnMouseLeave = true; ///< hears the pointer leave the stage even before the first press
    bool dispatchCustomEvents = true;
    double longDownTime = 0.4;  ///< seconds from the press to LONG_DOWN
    double keepDownTime = 0.05; ///< seconds between two KEEP_DOWNs
    bool bubbles = true;
    bool cancelable = true;
    bool dontRemoveMoveListenerOnRollOut = false;
};

/// Makes a display object a button: what the pointer does to it is announced on it as ButtonEvents, until the
/// dispatcher or the object is cleared or destroyed. An object has one dispatcher; a second stays inert.
class ButtonDispatcher : public EventDispatcher {
public:
    static inline ButtonSettings defaultSettings;

    /// Silences every dispatcher.
    static inline bool dontPropagateEvents = false;

    explicit ButtonDispatcher(DisplayObject& item, const ButtonSettings& settings = defaultSettings);

    /// Null for an object that has none.
    static ButtonDispatcher* getInstance(const DisplayObject& item);
    static void clearItem(const DisplayObject& item);

    /// Null once cleared, and when inert.
    DisplayObject* itemToControl() const { return _item.get(); }

    /// One listener for every type that a dispatcher announces.
    void registerForAllListeners(const Listener& listener);
    void removeAllListeners();

    void buttonMode(bool isButton);

    /// False when there is no button any more: a listener may clear or destroy it.
    bool letItemDispatchEvent(std::string_view type);

    void clear();

private:
    void itemToControl_mouseDownHandler();
    void itemToControl_mouseUpHandler();
    void itemToControl_rollOverHandler();
    bool itemToControl_rollOutHandler();
    void itemToControl_willClearedHandler();
    void stage_mouseUpHandler();
    void stage_mouseMoveHandler();
    void stage_mouseLeaveHandler();
    void longDownIntervalTick();
    void keepDownIntervalTick();

    void addMouseLeaveListener();
    void addMouseupListeners();
    void removeMouseUpListeners();
    void addMouseMoveListener();
    void removeMouseMoveListener();
    void addKeepDownListeners();
    void removeKeepDownListeners();
    void endPress();

    WeakRef<DisplayObject> _item;
    ButtonSettings _settings;
    Interval _longDownInterval;
    Interval _keepDownInterval;
    Listener _handlerListening;
    std::optional<Point> _lastMousePosition;
};

} // namespace rampiro
