#pragma once

#include "framework/events/LoadingEvent.hpp"
#include "platform/events/EventDispatcher.hpp"

#include <map>
#include <set>

namespace rampiro {

class LoadingItem;

/// One caller's handle on one load. It relays INIT once, PROGRESS every time, and then COMPLETE or ERROR,
/// after which it is silent: a later reload of the item has its own handle. It stays alive until then,
/// whether or not the caller keeps it.
class LoadingInfo : public EventDispatcher, public std::enable_shared_from_this<LoadingInfo> {
public:
    static std::shared_ptr<LoadingInfo> follow(LoadingItem& item);

    /// Subscribes to every type that this handle announces, until it has ended.
    void addEventListeners(const Listener& listener);
    void removeEventListeners();

    /// Whether an event of that type may be announced now; asking counts as announcing it.
    bool canReDispatch(std::string_view type);

    virtual std::string key() const;
    virtual LoadingContent getContent() const;
    std::string toString() const override;

    /// The caller's own, for its listener to read back.
    std::map<std::string, std::string> fields;

protected:
    /// Announces the event when canReDispatch() allows.
    void relay(LoadingEvent event);

    std::vector<std::string_view> _events{LoadingEvent::INIT, LoadingEvent::PROGRESS, LoadingEvent::COMPLETE,
                                          LoadingEvent::ERROR};
    std::set<std::string_view> _eventsCantReDispatch{LoadingEvent::INIT, LoadingEvent::COMPLETE,
                                                     LoadingEvent::ERROR};

private:
    void loadingItem_eventHandler(const LoadingEvent& event);

    WeakRef<LoadingItem> _loadingItem;
    Listener _itemListener;
    std::vector<Listener> _eventHandlers;
    std::set<std::string, std::less<>> _eventsDispatched;
};

} // namespace rampiro
