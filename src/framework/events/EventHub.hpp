#pragma once

#include "platform/events/EventDispatcher.hpp"

#include <map>

namespace rampiro {

/// The events of a static-only class. It remembers the last event of each type, and hands those of the
/// replayed types at once to a listener that subscribes after they were announced. Until its first
/// subscription it is deaf: an announcement is neither delivered nor remembered.
class EventHub {
public:
    /// The replayed types.
    void setIstantlyCallAddingTheseEvents(std::vector<std::string> types) {
        _istantlyCallAddingTheseEvents = std::move(types);
    }

    /// A late listener is called first and subscribed after.
    void addEventListener(std::string_view type, const Listener& listener, ListenerOptions options = {});
    void removeEventListener(std::string_view type, const Listener& listener, bool useCapture = false);

    /// Listeners, early and late, all get the same copy of the event.
    template <std::derived_from<Event> Announced>
    bool dispatchEvent(Announced event) {
        return announce(std::make_shared<Announced>(std::move(event)));
    }

private:
    bool announce(const std::shared_ptr<Event>& event);

    std::unique_ptr<EventDispatcher> _dispatcher;
    std::map<std::string, std::shared_ptr<Event>, std::less<>> _alreadyDispatched;
    std::vector<std::string> _istantlyCallAddingTheseEvents;
};

} // namespace rampiro
