/*
 * Strings phases of loading together behind one handle. addToProgression listens to a phase and,
 * if asked, starts it; phase_eventHandler passes its events on, and endPhase counts it as ended
 * and completes the chain unless a further phase has been added. A shared_ptr must already own the
 * chain when a phase is added, since shared_from_this needs it.
 */
#include "framework/loading/loadinginfos/LoadingProgressiveInfo.hpp"

#include "framework/loading/LoadingManager.hpp"

#include <stdexcept>

namespace rampiro {

LoadingProgressiveInfo::LoadingProgressiveInfo(bool startLoadings) : _startLoadings(startLoadings) {
    _events.push_back(LoadingEvent::PROGRESSIVE);
    _eventsCantReDispatch.erase(LoadingEvent::ERROR);
}

void LoadingProgressiveInfo::addToProgression(const std::vector<LoadingId>& entries, double endMark) {
    if (entries.empty()) {
        throw std::invalid_argument("[LoadingProgressiveInfo] trying to add null loading");
    }
    // The phase's subscriptions own the chain until that phase has ended.
    const Listener listener = [this, alive = shared_from_this()](const LoadingEvent& event) {
        phase_eventHandler(event);
    };
    if (entries.size() == 1) {
        _loadingInfo = LoadingManager::listenForLoad(entries[0].id, entries[0].owner, listener);
    } else {
        _loadingInfo = LoadingManager::listenForMoreLoads(entries, listener);
    }
    // The phase must be counted before anything starts, because an item that has already ended
    // replays its events within load().
    _progressions.push_back(endMark);
    _shareOfPhase = 0;
    if (_startLoadings) {
        LoadingManager::preloadMore(entries);
    }
}

double LoadingProgressiveInfo::perc() const {
    if (_progressions.empty()) {
        return 0;
    }
    const double start = _progressions.size() > 1 ? _progressions[_progressions.size() - 2] : 0;
    // With end marks 0.4 and 1, half of the second phase gives 0.4 + 0.5 * 0.6 = 0.7.
    return start + _shareOfPhase * (_progressions.back() - start);
}

std::string LoadingProgressiveInfo::key() const {
    return _loadingInfo ? _loadingInfo->key() : std::string();
}

LoadingContent LoadingProgressiveInfo::getContent() const {
    return _loadingInfo ? _loadingInfo->getContent() : LoadingContent();
}

void LoadingProgressiveInfo::phase_eventHandler(const LoadingEvent& event) {
    if (event.type() == LoadingEvent::INIT) {
        if (_progressions.size() == 1) {
            relay(event.copy());
        }
    } else if (event.type() == LoadingEvent::PROGRESS) {
        // Stored before the relay, so that a listener calling perc() reads the new share.
        _shareOfPhase = event.perc();
        relay(LoadingEvent::progress(event.bytesLoaded(), event.bytesTotal(), this));
    } else if (event.type() == LoadingEvent::COMPLETE) {
        endPhase(LoadingEvent::PROGRESSIVE, event);
    } else if (dynamic_cast<LoadingMoreInfo*>(event.info()) != nullptr) {
        // A group goes on after a member's failure, and ends its phase with its own COMPLETE.
        relay(event.copy());
    } else {
        endPhase(LoadingEvent::ERROR, event);
    }
}

void LoadingProgressiveInfo::endPhase(std::string_view announcement, const LoadingEvent& ending) {
    // Removing the phase's listeners may drop the last other reference to the chain.
    const std::shared_ptr<LoadingInfo> alive = shared_from_this();
    ending.info()->removeEventListeners();
    ++_progressionProcessing;
    relay(LoadingEvent(announcement));
    // Compared after the relay, as a listener may have added a phase: 1 ended of 2 goes on. Should
    // that phase end within the relay, COMPLETE is reached twice and canReDispatch lets one
    // through.
    if (_progressionProcessing == _progressions.size()) {
        relay(LoadingEvent(LoadingEvent::COMPLETE));
        removeEventListeners();
    }
}

} // namespace rampiro
