/*
 * Passes the events of one LoadingItem on to a caller's listeners and stops at the first COMPLETE
 * or ERROR. follow subscribes the handle to the item, each event then runs through
 * loadingItem_eventHandler and relay, and canReDispatch decides whether it goes out.
 */
#include "framework/loading/loadinginfos/LoadingInfo.hpp"

#include "framework/loading/loadingitems/LoadingItem.hpp"

#include <utility>

namespace rampiro {

std::shared_ptr<LoadingInfo> LoadingInfo::follow(LoadingItem& item) {
    auto info = std::make_shared<LoadingInfo>();
    info->_loadingItem = &item;
    // The item's subscriptions own the handle until its load has ended.
    info->_itemListener = [info](const LoadingEvent& event) { info->loadingItem_eventHandler(event); };
    // The stored listener holds its own handle in a cycle, which loadingItem_eventHandler breaks
    // by emptying _itemListener.
    for (const std::string_view type : info->_events) {
        item.addEventListener(type, info->_itemListener);
    }
    return info;
}

void LoadingInfo::addEventListeners(const Listener& listener) {
    _eventHandlers.push_back(listener);
    for (const std::string_view type : _events) {
        addEventListener(type, listener);
    }
}

void LoadingInfo::removeEventListeners() {
    // The list is emptied before the loop, so a second call finds nothing to remove.
    for (const Listener& listener : std::exchange(_eventHandlers, {})) {
        for (const std::string_view type : _events) {
            removeEventListener(type, listener);
        }
    }
}

bool LoadingInfo::canReDispatch(std::string_view type) {
    const bool isFirst = _eventsDispatched.emplace(type).second;
    if (type == LoadingEvent::COMPLETE) {
        // From here on a repeat of any announced type is refused: a second PROGRESS passes before
        // COMPLETE, but not after it.
        _eventsCantReDispatch.insert(_events.begin(), _events.end());
    }
    return isFirst || !_eventsCantReDispatch.contains(type);
}

std::string LoadingInfo::key() const {
    return _loadingItem ? _loadingItem->key() : std::string();
}

LoadingContent LoadingInfo::getContent() const {
    return _loadingItem ? _loadingItem->getContent() : LoadingContent();
}

std::string LoadingInfo::toString() const {
    return _loadingItem ? "[Class LoadingInfo] for: " + _loadingItem->stringify(true)
                        : EventDispatcher::toString();
}

void LoadingInfo::relay(LoadingEvent event) {
    if (canReDispatch(event.type())) {
        dispatchEvent(event);
    }
}

void LoadingInfo::loadingItem_eventHandler(const LoadingEvent& event) {
    if (event.type() != LoadingEvent::COMPLETE && event.type() != LoadingEvent::ERROR) {
        relay(event.copy());
        return;
    }
    // Deaf before the caller hears of the end, since the caller may reload the item there and then.
    const Listener itemListener = std::exchange(_itemListener, {});
    // The local listener keeps this handle alive until the method returns.
    for (const std::string_view type : _events) {
        _loadingItem->removeEventListener(type, itemListener);
    }
    relay(event.copy());
    // Done last, or the caller's listeners would miss the ending just relayed.
    removeEventListeners();
}

} // namespace rampiro
