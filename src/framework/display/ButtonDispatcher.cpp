/*
 * Turns pointer events of one display object and of the stage into ButtonEvents sent from that
 * object. A press adds release, move and leave listeners and starts a timer for LONG_DOWN, whose
 * tick starts another for KEEP_DOWN; a release over the object, or a pointer that leaves the
 * stage, ends the press through endPress(). Events go out through letItemDispatchEvent(), and
 * since a listener may clear or destroy the dispatcher meanwhile, code that goes on afterwards
 * must look at its result first. A list of weak references, shared by the dispatchers, finds the
 * one that serves an object.
 */
#include "framework/display/ButtonDispatcher.hpp"

#include "framework/core/TopLevel.hpp"
#include "framework/events/CustomEvent.hpp"
#include "platform/core/Trace.hpp"

namespace rampiro {

namespace {

constexpr double MILLISECONDS_A_SECOND = 1000;

// Walked both to register and to remove the common listener, so a new type passed to
// letItemDispatchEvent() has to be added here to reach it.
constexpr std::string_view ANNOUNCED_TYPES[] = {
    ButtonEvent::MOUSE_UP,  ButtonEvent::MOUSE_DOWN,       ButtonEvent::ROLL_OVER,
    ButtonEvent::ROLL_OUT,  ButtonEvent::MOUSE_UP_OUTSIDE, ButtonEvent::MOUSE_LEAVE,
    ButtonEvent::LONG_DOWN, ButtonEvent::KEEP_DOWN,        ButtonEvent::MOUSE_MOVE,
};

// The references are weak: being listed keeps no dispatcher alive, so whoever creates one has to
// hold it.
std::vector<WeakRef<ButtonDispatcher>> itemsRegistered;

} // namespace

ButtonDispatcher::ButtonDispatcher(DisplayObject& item, const ButtonSettings& settings)
    : _settings(settings) {
    // Comes before _item is set. Returning here leaves _item null, which is what makes a second
    // dispatcher inert.
    if (getInstance(item) != nullptr) {
        trace("[ButtonDispatcher] " + item.toString() + " is already registered, settings will not applied");
        return;
    }
    _item = &item;
    // Entries of destroyed or cleared dispatchers go at the next registration, since clear()
    // leaves its own in the list.
    std::erase_if(itemsRegistered,
                  [](const auto& entry) { return !entry || entry->itemToControl() == nullptr; });
    itemsRegistered.emplace_back(this);

    item.addEventListener(MouseEvent::MOUSE_DOWN, {this, &ButtonDispatcher::itemToControl_mouseDownHandler});
    item.addEventListener(MouseEvent::ROLL_OVER, {this, &ButtonDispatcher::itemToControl_rollOverHandler});
    item.addEventListener(MouseEvent::ROLL_OUT, {this, &ButtonDispatcher::itemToControl_rollOutHandler});
    item.addEventListener(CustomEvent::WILL_CLEARED,
                          {this, &ButtonDispatcher::itemToControl_willClearedHandler});
    buttonMode(settings.isButton);

    if (settings.rollOutOnMouseLeave) {
        addMouseLeaveListener();
    }
}

ButtonDispatcher* ButtonDispatcher::getInstance(const DisplayObject& item) {
    for (const WeakRef<ButtonDispatcher>& dispatcher : itemsRegistered) {
        if (dispatcher && dispatcher->itemToControl() == &item) {
            return dispatcher.get();
        }
    }
    return nullptr;
}

void ButtonDispatcher::clearItem(const DisplayObject& item) {
    if (ButtonDispatcher* dispatcher = getInstance(item)) {
        dispatcher->clear();
    } else {
        trace("[ButtonDispatcher] a problem occurs on clearing " + item.toString());
    }
}

// Only the latest listener is remembered for removeAllListeners(), so call that before registering
// a different one.
void ButtonDispatcher::registerForAllListeners(const Listener& listener) {
    if (!_item) {
        return;
    }
    _handlerListening = listener;
    for (const std::string_view type : ANNOUNCED_TYPES) {
        _item->addEventListener(type, listener);
    }
}

void ButtonDispatcher::removeAllListeners() {
    if (_item && _handlerListening) {
        for (const std::string_view type : ANNOUNCED_TYPES) {
            _item->removeEventListener(type, _handlerListening);
        }
    }
    _handlerListening = {};
}

// An item that is no Sprite, or a null one, fails the cast and is left as it is.
void ButtonDispatcher::buttonMode(bool isButton) {
    if (auto* sprite = dynamic_cast<Sprite*>(_item.get())) {
        sprite->setButtonMode(isButton);
        sprite->setMouseChildren(!isButton);
    }
}

bool ButtonDispatcher::letItemDispatchEvent(std::string_view type) {
    // Taken before the dispatch, because a listener may destroy this dispatcher; the return then
    // tests the reference before it reads a member. Events that are switched off do not make the
    // result false: it tells whether the button still exists, not whether something was sent.
    const WeakRef<ButtonDispatcher> self(this);
    if (_item && !dontPropagateEvents && _settings.dispatchCustomEvents) {
        _item->dispatchEvent(ButtonEvent(type, _settings.bubbles, _settings.cancelable));
    }
    return self && self->_item;
}

void ButtonDispatcher::clear() {
    // Sent from the dispatcher itself, not from the item, and ahead of the null check, so an inert
    // or already cleared dispatcher announces it too.
    dispatchEvent(CustomEvent(CustomEvent::WILL_CLEARED));
    if (!_item) {
        return;
    }
    _item->removeEventListener(CustomEvent::WILL_CLEARED,
                               {this, &ButtonDispatcher::itemToControl_willClearedHandler});
    _item->removeEventListener(MouseEvent::MOUSE_DOWN,
                               {this, &ButtonDispatcher::itemToControl_mouseDownHandler});
    _item->removeEventListener(MouseEvent::ROLL_OVER,
                               {this, &ButtonDispatcher::itemToControl_rollOverHandler});
    _item->removeEventListener(MouseEvent::ROLL_OUT, {this, &ButtonDispatcher::itemToControl_rollOutHandler});
    TopLevel::stage().removeEventListener(MouseEvent::MOUSE_UP,
                                          {this, &ButtonDispatcher::stage_mouseUpHandler});
    TopLevel::stage().removeEventListener(Event::MOUSE_LEAVE,
                                          {this, &ButtonDispatcher::stage_mouseLeaveHandler});
    // These steps still work on the item, and endPress() uses it without a null check, so _item is
    // let go last.
    endPress();
    buttonMode(false);
    removeAllListeners();
    _item = nullptr;
}

void ButtonDispatcher::itemToControl_mouseDownHandler() {
    // The listeners are added before the announcement, so that a listener that clears the button
    // on MOUSE_DOWN takes them off again. The timer starts only if the button survived; otherwise
    // it would run for no item.
    addMouseupListeners();
    addMouseMoveListener();
    if (letItemDispatchEvent(ButtonEvent::MOUSE_DOWN)) {
        addKeepDownListeners();
    }
}

void ButtonDispatcher::itemToControl_mouseUpHandler() {
    // The press ends first, as nothing of this object may be touched once a listener has had the
    // chance to destroy it.
    endPress();
    letItemDispatchEvent(ButtonEvent::MOUSE_UP);
}

void ButtonDispatcher::itemToControl_rollOverHandler() {
    letItemDispatchEvent(ButtonEvent::ROLL_OVER);
}

bool ButtonDispatcher::itemToControl_rollOutHandler() {
    if (!_settings.dontRemoveMoveListenerOnRollOut) {
        removeMouseMoveListener();
    }
    // Sliding off the item ends the repetition for this press: rolling over it again starts no
    // timer, only a new press does.
    removeKeepDownListeners();
    return letItemDispatchEvent(ButtonEvent::ROLL_OUT);
}

// An item that ends its life takes its button behaviour with it.
void ButtonDispatcher::itemToControl_willClearedHandler() {
    clear();
}

void ButtonDispatcher::stage_mouseUpHandler() {
    letItemDispatchEvent(ButtonEvent::MOUSE_UP_OUTSIDE);
}

void ButtonDispatcher::stage_mouseMoveHandler() {
    const Point pointer = TopLevel::stage().pointer();
    // Repeated reports of one position are dropped: (10, 5), (10, 5), (11, 5) gives two
    // MOUSE_MOVEs. The position is empty after a press, so the first report after it counts as a
    // move.
    if (_lastMousePosition != pointer) {
        _lastMousePosition = pointer;
        letItemDispatchEvent(ButtonEvent::MOUSE_MOVE);
    }
}

void ButtonDispatcher::stage_mouseLeaveHandler() {
    // Leaving the stage announces ROLL_OUT, then MOUSE_LEAVE, then, if the settings ask for it,
    // MOUSE_UP_OUTSIDE. The chain breaks off as soon as a listener has ended the button, because
    // endPress() needs the item.
    if (!itemToControl_rollOutHandler()) {
        return;
    }
    endPress();
    if (letItemDispatchEvent(ButtonEvent::MOUSE_LEAVE) && _settings.releaseOutsideOnMouseLeave) {
        letItemDispatchEvent(ButtonEvent::MOUSE_UP_OUTSIDE);
    }
}

void ButtonDispatcher::longDownIntervalTick() {
    // Stopping its own timer makes LONG_DOWN come once a press. With the default settings it comes
    // 400 ms after the press, and KEEP_DOWN follows every 50 ms. The second timer starts before
    // the announcement, so that a listener that clears the button stops it as well.
    _longDownInterval.stop();
    _keepDownInterval.start(_settings.keepDownTime * MILLISECONDS_A_SECOND,
                            [this] { keepDownIntervalTick(); });
    letItemDispatchEvent(ButtonEvent::LONG_DOWN);
}

void ButtonDispatcher::keepDownIntervalTick() {
    letItemDispatchEvent(ButtonEvent::KEEP_DOWN);
}

// endPress() leaves this listener in place; clear() removes it. With rollOutOnMouseLeave off, the
// first press adds it.
void ButtonDispatcher::addMouseLeaveListener() {
    TopLevel::stage().addEventListener(Event::MOUSE_LEAVE,
                                       {this, &ButtonDispatcher::stage_mouseLeaveHandler});
}

void ButtonDispatcher::addMouseupListeners() {
    _item->addEventListener(MouseEvent::MOUSE_UP, {this, &ButtonDispatcher::itemToControl_mouseUpHandler});
    TopLevel::stage().addEventListener(MouseEvent::MOUSE_UP, {this, &ButtonDispatcher::stage_mouseUpHandler});
    addMouseLeaveListener();
}

/// The stage's stays: a button hears of every release from its first press on.
void ButtonDispatcher::removeMouseUpListeners() {
    _item->removeEventListener(MouseEvent::MOUSE_UP, {this, &ButtonDispatcher::itemToControl_mouseUpHandler});
}

void ButtonDispatcher::addMouseMoveListener() {
    _lastMousePosition.reset();
    TopLevel::stage().addEventListener(MouseEvent::MOUSE_MOVE,
                                       {this, &ButtonDispatcher::stage_mouseMoveHandler});
}

void ButtonDispatcher::removeMouseMoveListener() {
    _lastMousePosition.reset();
    TopLevel::stage().removeEventListener(MouseEvent::MOUSE_MOVE,
                                          {this, &ButtonDispatcher::stage_mouseMoveHandler});
}

void ButtonDispatcher::addKeepDownListeners() {
    // A press may begin while KEEP_DOWN still repeats from the one before; the new one has to wait
    // for its own LONG_DOWN.
    _keepDownInterval.stop();
    _longDownInterval.start(_settings.longDownTime * MILLISECONDS_A_SECOND,
                            [this] { longDownIntervalTick(); });
}

void ButtonDispatcher::removeKeepDownListeners() {
    _longDownInterval.stop();
    _keepDownInterval.stop();
}

void ButtonDispatcher::endPress() {
    removeMouseUpListeners();
    removeKeepDownListeners();
    removeMouseMoveListener();
}

} // namespace rampiro
