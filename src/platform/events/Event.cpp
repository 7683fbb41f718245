/*
 * Supplies the event's text forms, copying and target lookup; EventDispatcher::aim() sets the
 * target.
 */
#include "platform/events/Event.hpp"

#include "platform/core/Trace.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace rampiro {

EventDispatcher* Event::target() const {
    return _target.get();
}

// The copy starts afresh, with no target and nothing stopped or prevented.
std::unique_ptr<Event> Event::clone() const {
    return std::make_unique<Event>(_type, _bubbles, _cancelable);
}

std::string Event::toString() const {
    return "[Class " + unqualifiedName(typeid(*this)) + "] " + _type;
}

std::string Event::targetToString() const {
    return _target ? _target->toString() : "null";
}

} // namespace rampiro
