/*
 * Keeps one list of subscriptions for each event type and walks an event through the dispatchers
 * above its target. A list is not edited once stored: adding and removing build a new one and swap
 * it in, while notify() holds on to the one it began with. The subscriptions themselves are shared
 * between old and new lists, so the removed flag reaches a walk already under way. Weak references
 * cover dispatchers that a listener destroys.
 */
#include "platform/events/EventDispatcher.hpp"

#include "platform/core/Trace.hpp"

#include <algorithm>

namespace rampiro {

void EventDispatcher::addEventListener(std::string_view type, const Listener& listener,
                                       ListenerOptions options) {
    Subscriptions subscriptions = liveSubscriptions(type);
    // The priority is not compared: subscribing the same listener again for the same phase changes
    // nothing, even with another priority.
    const bool subscribed = std::any_of(subscriptions.begin(), subscriptions.end(), [&](const auto& other) {
        return other->options.useCapture == options.useCapture && other->listener == listener;
    });
    if (subscribed || !listener) {
        return;
    }
    // Goes before the first lower priority, so equals keep the order they came in. With 5, 0, 0 in
    // the list, a new 5 lands second and a new 0 last.
    const auto place = std::find_if(subscriptions.begin(), subscriptions.end(), [&](const auto& other) {
        return other->options.priority < options.priority;
    });
    subscriptions.insert(place, std::make_shared<Subscription>(Subscription{listener, options}));
    replaceSubscriptions(type, std::move(subscriptions));
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener, bool useCapture) {
    for (const auto& subscription : liveSubscriptions(type)) {
        if (subscription->options.useCapture == useCapture && subscription->listener == listener) {
            // Marked first, because liveSubscriptions() then leaves it out of the new list and a
            // running notify() skips it. The loop goes over its own copy, so the swap does not
            // disturb it.
            subscription->removed = true;
            replaceSubscriptions(type, liveSubscriptions(type));
        }
    }
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return !liveSubscriptions(type).empty();
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // The way is fixed before anybody is told, whatever the listeners then do to the tree.
    std::vector<WeakRef<EventDispatcher>> ancestors;
    // Collected from the nearest ancestor to the top, which is why the capture pass below runs in
    // reverse and the bubbling pass does not.
    for (EventDispatcher* ancestor = eventParent(); ancestor != nullptr; ancestor = ancestor->eventParent()) {
        ancestors.emplace_back(ancestor);
    }
    const auto visit = [&event](const WeakRef<EventDispatcher>& stop, Event::Phase phase) {
        if (stop && !event._stopped) {
            stop->notify(event, phase);
        }
    };

    // A capture listener may destroy this object. After aim(), the target is reached only through
    // this reference, and no member is used directly.
    const WeakRef<EventDispatcher> self(this);
    aim(event);
    std::for_each(ancestors.rbegin(), ancestors.rend(),
                  [&](const auto& stop) { visit(stop, Event::Phase::Capture); });
    visit(self, Event::Phase::Target);
    if (event.bubbles()) {
        std::for_each(ancestors.begin(), ancestors.end(),
                      [&](const auto& stop) { visit(stop, Event::Phase::Bubble); });
    }
    return !event.isDefaultPrevented();
}

std::string EventDispatcher::toString() const {
    return "[Class " + unqualifiedName(typeid(*this)) + "]";
}

// Tells only this object's own listeners; the ancestors are not visited even if the event bubbles.
void EventDispatcher::dispatchHere(Event& event) {
    aim(event);
    notify(event, Event::Phase::Target);
}

const EventDispatcher::Channel* EventDispatcher::findChannel(std::string_view type) const {
    const auto found = std::find_if(_channels.begin(), _channels.end(),
                                    [type](const Channel& channel) { return channel.type == type; });
    return found == _channels.end() ? nullptr : &*found;
}

EventDispatcher::Subscriptions EventDispatcher::liveSubscriptions(std::string_view type) const {
    const Channel* channel = findChannel(type);
    // Copies the list but shares its entries, so the caller may reorder it freely while a flag set
    // on an entry is seen everywhere.
    Subscriptions subscriptions = channel != nullptr ? *channel->subscriptions : Subscriptions();
    std::erase_if(subscriptions,
                  [](const auto& subscription) { return subscription->removed || !subscription->listener; });
    return subscriptions;
}

void EventDispatcher::replaceSubscriptions(std::string_view type, Subscriptions subscriptions) {
    std::erase_if(_channels, [type](const Channel& channel) { return channel.type == type; });
    // A type without subscriptions keeps no channel, so notify() returns at once for it.
    if (!subscriptions.empty()) {
        _channels.push_back(
            {std::string(type), std::make_shared<const Subscriptions>(std::move(subscriptions))});
    }
}

void EventDispatcher::aim(Event& event) {
    // Clearing the stops lets an event that was stopped earlier be dispatched again.
    event._target = this;
    event._stopped = event._stoppedImmediately = false;
}

void EventDispatcher::notify(Event& event, Event::Phase phase) {
    const Channel* channel = findChannel(event.type());
    if (channel == nullptr) {
        return;
    }
    // A listener may subscribe or unsubscribe, which replaces the channel; this share keeps the
    // list alive until the loop ends. Listeners added meanwhile are not in it.
    const std::shared_ptr<const Subscriptions> subscriptions = channel->subscriptions;
    const WeakRef<EventDispatcher> self(this);
    event._phase = phase;
    for (const auto& subscription : *subscriptions) {
        if (!self || event._stoppedImmediately) {
            return;
        }
        // At the target the phase is not Capture, so a listener with useCapture hears only events
        // aimed at something below its object.
        if (!subscription->removed && subscription->options.useCapture == (phase == Event::Phase::Capture)) {
            guarded([&] { subscription->listener(event); });
        }
    }
}

} // namespace rampiro
