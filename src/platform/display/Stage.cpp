/*
 * Links the display tree to the host: it holds the size, the focused field, the orientation and
 * the flag that asks for a redraw. Changes of these are told as events, whose listeners may change
 * the stage again before the call returns.
 */
#include "platform/display/Stage.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/text/TextField.hpp"

namespace rampiro {

void Stage::resize(Size size) {
    _size = size;
    requestRender();
    dispatchEvent(Event(Event::RESIZE));
}

TextField* Stage::focus() const {
    return _focus.get();
}

void Stage::setFocus(TextField* field) {
    const WeakRef<TextField> previous = _focus;
    if (field == previous.get()) {
        return;
    }
    // Set before the events go out, so that their listeners already see the new focus and may move
    // it again.
    _focus = field;
    if (previous) {
        previous->setEditing(false);
        previous->dispatchEvent(Event(Event::FOCUS_OUT, true));
    }
    // Going from one field to another ends the input into the first as much as Enter does.
    if (previous) {
        previous->dispatchEvent(Event(Event::SOFT_KEYBOARD_DEACTIVATE, true));
    }
    // A listener above may have moved the focus or destroyed the field, and then there is no
    // FOCUS_IN to send.
    if (field != nullptr && field == focus()) {
        field->dispatchEvent(Event(Event::FOCUS_IN, true));
    }
    if (_focus) {
        _focus->setEditing(true);
    } else {
        Runtime::current().host().system.setTextInput(std::nullopt);
    }
}

DisplayObject& Stage::targetAt(Point point) {
    DisplayObject* target = touchTarget(point);
    return target != nullptr ? *target : *this;
}

DisplayObject& Stage::outermostRoot() {
    return numChildren() > 0 ? getChildAt(0) : *this;
}

bool Stage::autoOrients() const {
    return Runtime::current().host().system.facts().turnsWithDevice;
}

void Stage::setOrientation(Orientation orientation) {
    if (orientation != _orientation) {
        _orientation = orientation;
        outermostRoot().dispatchEvent(OrientationEvent(OrientationEvent::ORIENTATION_CHANGE, orientation));
    }
}

void Stage::turnDevice(Orientation orientation) {
    // Kept even when the stage itself does not turn.
    _deviceOrientation = orientation;
    if (autoOrients() && orientation != _orientation &&
        outermostRoot().dispatchEvent(
            OrientationEvent(OrientationEvent::ORIENTATION_CHANGING, orientation))) {
        setOrientation(orientation);
    }
}

void Stage::render(Surface& surface) {
    // Cleared before drawing, so that a request made during draw() holds for the next render.
    _needsRender = false;
    draw(surface, {});
}

} // namespace rampiro
