/*
 * Carries byte counts and a failed member's key itself, and looks up the rest through its target
 * or the chain that gives the percentage. With no target, info() is null and getContent() is
 * empty. The byte members are guarded by requireProgress(), which admits PROGRESS alone.
 */
#include "framework/events/LoadingEvent.hpp"

#include "framework/loading/loadinginfos/LoadingMoreInfo.hpp"
#include "framework/loading/loadinginfos/LoadingProgressiveInfo.hpp"
#include "framework/loading/loadingitems/LoadingItem.hpp"

#include <stdexcept>

namespace rampiro {

LoadingEvent::LoadingEvent(std::string_view type, const LoadingProgressiveInfo* percentageSource)
    : Event(type), _percentageSource(percentageSource) {}

LoadingEvent LoadingEvent::progress(double loaded, double total,
                                    const LoadingProgressiveInfo* percentageSource) {
    LoadingEvent event(PROGRESS, percentageSource);
    event.setBytesLoaded(loaded);
    event.setBytesTotal(total);
    return event;
}

LoadingEvent LoadingEvent::memberError(std::string key) {
    LoadingEvent event(ERROR);
    event._failedKey = std::move(key);
    return event;
}

double LoadingEvent::bytesLoaded() const {
    requireProgress("bytesLoaded");
    return _bytesLoaded;
}

double LoadingEvent::bytesTotal() const {
    requireProgress("bytesTotal");
    return _bytesTotal;
}

void LoadingEvent::setBytesLoaded(double bytes) {
    requireProgress("bytesLoaded");
    _bytesLoaded = bytes;
}

void LoadingEvent::setBytesTotal(double bytes) {
    requireProgress("bytesTotal");
    _bytesTotal = bytes;
}

double LoadingEvent::perc() const {
    // A chain's share needs no byte counts, so it works on any type. Without a chain, a type other
    // than PROGRESS throws from bytesTotal().
    if (_percentageSource) {
        return _percentageSource->perc();
    }
    // A total of 0 gives 0 instead of a division by zero; 50 of 200 bytes give 0.25.
    return bytesTotal() == 0 ? 0 : bytesLoaded() / bytesTotal();
}

LoadingInfo* LoadingEvent::info() const {
    return dynamic_cast<LoadingInfo*>(target());
}

std::string LoadingEvent::key() const {
    const LoadingInfo* source = info();
    // The exact type is asked for: a handle of a derived class leaves the answer to the failed
    // member's key, which is empty unless memberError() made the event.
    return source != nullptr && typeid(*source) == typeid(LoadingInfo) ? source->key() : _failedKey;
}

std::vector<std::string> LoadingEvent::keys() const {
    // A group's ERROR thus names the one member that failed, not the whole group.
    if (std::string single = key(); !single.empty()) {
        return {std::move(single)};
    }
    const auto* group = dynamic_cast<const LoadingMoreInfo*>(target());
    return group ? group->keys() : std::vector<std::string>();
}

LoadingContent LoadingEvent::getContent() const {
    if (const auto* item = dynamic_cast<const LoadingItem*>(target())) {
        return item->getContent();
    }
    return info() ? info()->getContent() : LoadingContent();
}

LoadingEvent LoadingEvent::copy() const {
    // Counts go along for PROGRESS only, since their setters throw on other types. The chain is
    // left out, so the copy's perc() works from its own bytes.
    return type() == PROGRESS ? progress(_bytesLoaded, _bytesTotal) : LoadingEvent(type());
}

std::unique_ptr<Event> LoadingEvent::clone() const {
    return std::make_unique<LoadingEvent>(copy());
}

std::string LoadingEvent::toString() const {
    return "[Class LoadingEvent] type: " + type() + " dispatched by " + targetToString();
}

void LoadingEvent::requireProgress(std::string_view member) const {
    if (type() != PROGRESS) {
        throw std::logic_error("[LoadingEvent] " + std::string(member) +
                               " available only for progress event");
    }
}

} // namespace rampiro
