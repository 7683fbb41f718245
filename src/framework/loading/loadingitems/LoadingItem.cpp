/*
 * Moves one loading through its states, announcing INIT, PROGRESS and then COMPLETE or ERROR. load
 * either starts the transfer or replays what is already known, and the same handlers serve both,
 * so the two look alike to a listener.
 */
#include "framework/loading/loadingitems/LoadingItem.hpp"

#include "framework/loading/LoadingManager.hpp"

namespace rampiro {

bool LoadingItem::isModule() const {
    return LoadingManager::typeOf(*_externalRequest) == LoadingManager::MODULE_TYPE;
}

bool LoadingItem::isImage() const {
    return LoadingManager::typeOf(*_externalRequest) == LoadingManager::IMG_TYPE;
}

bool LoadingItem::isXml() const {
    return LoadingManager::typeOf(*_externalRequest) == LoadingManager::XML_TYPE;
}

void LoadingItem::load() {
    LoadingManager::itemStartDownload(_key);
    // WAITING has no branch below: the transfer has been asked for, and its events will reach the
    // new listener too.
    if (_state == CREATED_STATE) {
        // Set first, since a transfer that answers at once would otherwise have its state
        // overwritten.
        setState(WAITING_STATE);
        externalLoadHandler();
    } else if (_state == STARTED_STATE || _state == PROGRESSING_STATE) {
        initHandler();
    } else if (_state == COMPLETED_STATE) {
        initHandler();
        progress(_bytesTotal, _bytesTotal);
        completeHandler();
    } else if (_state == ERROR_STATE) {
        errorHandler();
    }
}

void LoadingItem::clear() {
    updateBytes(0, 0);
    // Back in this state, the next load() fetches anew instead of replaying.
    setState(CREATED_STATE);
}

std::string LoadingItem::stringify(bool isShort) const {
    return "[Class LoadingItem] " + _key + (isShort ? "" : " " + _externalRequest->getUrl());
}

std::string LoadingItem::toString() const {
    return EventDispatcher::toString() + " " + _key + " " + std::string(_state) + " " +
           _externalRequest->getUrl();
}

void LoadingItem::initHandler() {
    setState(STARTED_STATE);
    dispatchEvent(LoadingEvent(LoadingEvent::INIT));
}

void LoadingItem::progress(double loaded, double total) {
    setState(PROGRESSING_STATE);
    updateBytes(loaded, total);
    dispatchEvent(LoadingEvent::progress(loaded, total));
}

void LoadingItem::completeHandler() {
    // State and manager are settled before the dispatch, so a listener that calls load() at once
    // finds an outcome to replay.
    setState(COMPLETED_STATE);
    LoadingManager::itemStopDownload(_key, LoadingEvent::COMPLETE);
    dispatchEvent(LoadingEvent(LoadingEvent::COMPLETE));
}

void LoadingItem::errorHandler() {
    setState(ERROR_STATE);
    LoadingManager::itemStopDownload(_key, LoadingEvent::ERROR);
    dispatchEvent(LoadingEvent(LoadingEvent::ERROR));
}

void LoadingItem::updateBytes(double loaded, double total) {
    _bytesLoaded = loaded;
    _bytesTotal = total;
}

} // namespace rampiro
