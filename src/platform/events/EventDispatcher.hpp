#pragma once

#include "platform/events/Listener.hpp"

#include <vector>

namespace rampiro {

struct ListenerOptions {
    bool useCapture =
        false;        ///< hear events on their way down to a descendant, instead of at or after the target
    int priority = 0; ///< higher first; equal priorities in the order of subscription
};

/// A source of events. Subscribing the same listener twice subscribes it once. A listener added during a
/// dispatch waits for the next one, one removed is not called any more, and a listener may destroy the
/// dispatcher. An error that escapes a listener is reported, and the next listener is called.
class EventDispatcher : public Tracked {
public:
    virtual void addEventListener(std::string_view type, const Listener& listener,
                                  ListenerOptions options = {});
    virtual void removeEventListener(std::string_view type, const Listener& listener,
                                     bool useCapture = false);
    bool hasEventListener(std::string_view type) const;

    /// False when a listener prevented the default action.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

    virtual std::string toString() const;

protected:
    /// The next object outward on an event's way.
    virtual EventDispatcher* eventParent() const { return nullptr; }

    /// Tells this object's own listeners and nobody else.
    void dispatchHere(Event& event);

private:
    struct Subscription {
        Listener listener;
        ListenerOptions options;
        bool removed = false;
    };
    using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

    /// A list is replaced, never changed, so a dispatch can walk the one that it started with.
    struct Channel {
        std::string type;
        std::shared_ptr<const Subscriptions> subscriptions;
    };

    const Channel* findChannel(std::string_view type) const;
    Subscriptions liveSubscriptions(std::string_view type) const;
    void replaceSubscriptions(std::string_view type, Subscriptions subscriptions);
    void aim(Event& event);
    void notify(Event& event, Event::Phase phase);

    std::vector<Channel> _channels;
};

} // namespace rampiro
