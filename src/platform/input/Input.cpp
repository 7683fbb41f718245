/*
 * Turns raw finger, mouse and key input into events on the objects of the stage. The mouse button
 * and the throttle keys are contacts just like fingers: begin() numbers a contact and stores it in
 * _touches, and end() or cancel() takes it out again. At most one contact, never a key, is also
 * the pointer, which adds mouse events, rolls and focus changes to its touch events. Typed text
 * skips all this and goes to the field that has the focus.
 */
#include "platform/input/Input.hpp"

#include "platform/core/Runtime.hpp"

#include <algorithm>
#include <utility>

namespace rampiro {

namespace {

using ObjectList = std::vector<WeakRef<DisplayObject>>;

bool holds(const ObjectList& list, const WeakRef<DisplayObject>& object) {
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& other) { return other.get() == object.get(); });
}

/// Listeners may destroy the target between two events of one gesture.
void tell(const WeakRef<DisplayObject>& target, Event&& event) {
    if (target) {
        target->dispatchEvent(event);
    }
}

bool wantsHand(const WeakRef<DisplayObject>& object) {
    const auto* sprite = dynamic_cast<const Sprite*>(object.get());
    return sprite != nullptr && sprite->buttonMode();
}

} // namespace

void Input::fingerDown(std::int64_t finger, Point point) {
    begin({Source::Finger, finger}, point);
}

void Input::fingerMove(std::int64_t finger, Point point) {
    // Other fingers move without any event; only their beginning and end are told.
    if (_pointerContact == Contact{Source::Finger, finger}) {
        movePointer(point);
    }
}

void Input::fingerUp(std::int64_t finger, Point point) {
    end({Source::Finger, finger}, point);
}

void Input::fingerCancel(std::int64_t finger) {
    cancel({Source::Finger, finger});
}

void Input::mouseMove(Point point) {
    // While a finger holds the pointer the mouse is ignored; otherwise it hovers or, with its
    // button held, drags.
    if (!_pointerContact || _pointerContact->first == Source::Mouse) {
        movePointer(point);
    }
}

void Input::mouseDown(Point point) {
    begin({Source::Mouse, 0}, point);
}

void Input::mouseUp(Point point) {
    end({Source::Mouse, 0}, point);
}

void Input::mouseLeave() {
    // A held button keeps the pointer, so that a player who strays off the window keeps the throttle.
    if (!_pointerContact) {
        leaveStage();
    }
}

void Input::throttleKeyDown(ThrottleKey key) {
    if (!isEditingText()) {
        begin({Source::Key, static_cast<std::int64_t>(key)}, restingPoint(key));
    }
}

void Input::throttleKeyUp(ThrottleKey key) {
    // Not held back by text editing, so a key pressed before the editing began is still released;
    // end() ignores one that never began.
    end({Source::Key, static_cast<std::int64_t>(key)}, restingPoint(key));
}

void Input::hardwareKey(HardwareKey key) {
    if (isEditingText() && key == HardwareKey::Back) {
        // This Back only ends the editing; no KEY_DOWN is sent for it.
        _stage.setFocus(nullptr);
    } else {
        _stage.outermostRoot().dispatchEvent(KeyboardEvent(key));
    }
}

void Input::typeText(std::string_view text) {
    if (TextField* field = _stage.focus()) {
        field->type(text);
    }
}

void Input::editKey(EditKey key) {
    TextField* field = _stage.focus();
    if (field != nullptr && key == EditKey::Enter && !field->multiline()) {
        _stage.setFocus(nullptr);
    } else if (field != nullptr) {
        field->press(key);
    }
}

void Input::replaceText(std::string_view text) {
    if (TextField* field = _stage.focus()) {
        field->replaceByUser(text);
    }
}

void Input::setActive(bool active) {
    if (active == _active) {
        return;
    }
    _active = active;
    // Held contacts are cancelled before DEACTIVATE goes out. Each cancel() removes its entry,
    // which lets the loop end.
    while (!active && !_touches.empty()) {
        cancel(_touches.begin()->first);
    }
    _stage.dispatchEvent(Event(active ? Event::ACTIVATE : Event::DEACTIVATE));
}

void Input::begin(Contact contact, Point point) {
    // A repeated press of a contact that is still held keeps its first id and causes no second
    // TOUCH_BEGIN.
    if (_touches.contains(contact)) {
        return;
    }
    const int id = ++_lastTouchId;
    _touches[contact] = {id, point};
    // Held weakly, because the roll listeners called below may destroy the target before it is
    // told of the press.
    const WeakRef target(&_stage.targetAt(point));
    // With one finger down, a second gets touch events only. It does not inherit the pointer when
    // the first lifts, since only a new press claims it.
    const bool isPointer = !_pointerContact && contact.first != Source::Key;
    if (isPointer) {
        _pointerContact = contact;
        _stage.setPointer(point);
        hover(target.get());
        moveFocus(target.get(), point);
    }
    if (_stage.reportsTouchPoints) {
        tell(target, TouchEvent(TouchEvent::TOUCH_BEGIN, id, point));
    }
    if (isPointer) {
        _pressed = target;
        tell(target, MouseEvent(MouseEvent::MOUSE_DOWN, point));
    }
}

void Input::end(Contact contact, Point point) {
    // Taken out before any listener runs, so the same contact cannot end twice. The release of a
    // contact that setActive() has already cancelled stops here.
    const auto touch = _touches.extract(contact);
    if (!touch) {
        return;
    }
    const WeakRef target(&_stage.targetAt(point));
    if (_stage.reportsTouchPoints) {
        tell(target, TouchEvent(TouchEvent::TOUCH_END, touch.mapped().id, point));
    }
    if (_pointerContact != contact) {
        return;
    }
    _pointerContact.reset();
    _stage.setPointer(point);
    tell(target, MouseEvent(MouseEvent::MOUSE_UP, point));
    // A click needs press and release over the same object. If a listener has destroyed that
    // object, both sides are null and tell() does nothing.
    if (std::exchange(_pressed, {}).get() == target.get()) {
        tell(target, MouseEvent(MouseEvent::CLICK, point));
    }
    // A lifted finger is nowhere; the mouse hovers again once it moves.
    hover(nullptr);
}

void Input::cancel(Contact contact) {
    const auto touch = _touches.extract(contact);
    if (touch && _stage.reportsTouchPoints) {
        // Goes to the stage itself, with the point where the contact began, as moves are not
        // stored. No MOUSE_UP or CLICK follows.
        _stage.dispatchEvent(TouchEvent(TouchEvent::TOUCH_END, touch.mapped().id, touch.mapped().point));
    }
    if (_pointerContact == contact) {
        _pointerContact.reset();
        _pressed = {};
        leaveStage();
    }
}

void Input::movePointer(Point point) {
    _stage.setPointer(point);
    const WeakRef target(&_stage.targetAt(point));
    hover(target.get());
    tell(target, MouseEvent(MouseEvent::MOUSE_MOVE, point));
}

void Input::hover(DisplayObject* target) {
    ObjectList entered;
    for (DisplayObject* object = target; object != nullptr && object != &_stage; object = object->parent()) {
        entered.emplace_back(object);
    }
    // Stored before any listener runs, so a nested hover() compares with the new chain. Moving
    // from a button onto the panel around it sends ROLL_OUT to the button alone, because the panel
    // is in both lists.
    const ObjectList left = std::exchange(_hovered, entered);
    for (const auto& object : left) {
        if (!holds(entered, object)) {
            tell(object, MouseEvent(MouseEvent::ROLL_OUT, _stage.pointer()));
        }
    }
    // The list runs from the innermost object outward, so walking it backwards tells a container
    // before what it contains.
    for (auto object = entered.rbegin(); object != entered.rend(); ++object) {
        if (!holds(left, *object)) {
            tell(*object, MouseEvent(MouseEvent::ROLL_OVER, _stage.pointer()));
        }
    }
    Runtime::current().host().system.setHandCursor(std::any_of(entered.begin(), entered.end(), wantsHand));
}

void Input::moveFocus(DisplayObject* target, Point point) {
    auto* field = dynamic_cast<TextField*>(target);
    // A press on anything but an input field takes the focus away.
    _stage.setFocus(field != nullptr && field->isInput() ? field : nullptr);
    if (TextField* focus = _stage.focus()) {
        focus->placeCaret(point);
    }
}

void Input::leaveStage() {
    hover(nullptr);
    _stage.dispatchEvent(Event(Event::MOUSE_LEAVE));
}

Point Input::restingPoint(ThrottleKey key) const {
    // Near the sides, where no menu has anything that a resting finger could set off.
    constexpr double INSET = 0.02;
    const bool right = key == ThrottleKey::BottomRight || key == ThrottleKey::TopRight;
    const bool top = key == ThrottleKey::TopLeft || key == ThrottleKey::TopRight;
    // On a stage of 800 by 600, BottomRight rests at (784, 450) and TopLeft at (16, 150).
    return {_stage.stageWidth() * (right ? 1 - INSET : INSET), _stage.stageHeight() * (top ? 0.25 : 0.75)};
}

} // namespace rampiro
