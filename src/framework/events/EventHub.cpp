/*
 * Wraps a dispatcher that is created at the first subscription, and keeps the latest event of each
 * type for late listeners. The list of replayed types is read at each subscription, so it must be
 * set before them.
 */
#include "framework/events/EventHub.hpp"

#include <algorithm>

namespace rampiro {

void EventHub::addEventListener(std::string_view type, const Listener& listener, ListenerOptions options) {
    if (!_dispatcher) {
        _dispatcher = std::make_unique<EventDispatcher>();
    }
    const bool replayed =
        std::find(_istantlyCallAddingTheseEvents.begin(), _istantlyCallAddingTheseEvents.end(), type) !=
        _istantlyCallAddingTheseEvents.end();
    if (const auto last = _alreadyDispatched.find(type); replayed && last != _alreadyDispatched.end()) {
        // Holds its own reference, since the listener may announce this type again and so replace
        // the stored event.
        const std::shared_ptr<Event> event = last->second;
        listener(*event);
    }
    _dispatcher->addEventListener(type, listener, options);
}

void EventHub::removeEventListener(std::string_view type, const Listener& listener, bool useCapture) {
    if (_dispatcher) {
        _dispatcher->removeEventListener(type, listener, useCapture);
    }
}

bool EventHub::announce(const std::shared_ptr<Event>& event) {
    if (!_dispatcher) {
        return false;
    }
    // Stored before delivery, so a listener that subscribes during it finds this event.
    _alreadyDispatched[event->type()] = event;
    return _dispatcher->dispatchEvent(*event);
}

} // namespace rampiro
