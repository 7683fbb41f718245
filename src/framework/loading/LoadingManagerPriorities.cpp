/*
 * Ranks the registered loadings and fetches them ahead of need, one at a time. Priorities live in
 * the shared LoadingRegistry, as owner numbers and entry numbers, and a higher number goes first.
 * The setters and swaps change those numbers but start nothing; they count from the next choice
 * on. preloadNext makes that choice when setPreloadMode is called, and again after a preload
 * completes.
 */
#include "framework/loading/LoadingManager.hpp"
#include "framework/loading/LoadingRegistry.hpp"

#include <algorithm>

namespace rampiro {

namespace {

using Entry = LoadingRegistry::Entry;

struct PriorityRange {
    double lowest = 0;
    double highest = 0;
};

PriorityRange rangeOf(const std::vector<double>& priorities) {
    if (priorities.empty()) {
        // With nothing to compare both ends are 0, so a first "most" becomes 1 and a first
        // "fewest" -1.
        return {};
    }
    const auto [lowest, highest] = std::minmax_element(priorities.begin(), priorities.end());
    return {*lowest, *highest};
}

PriorityRange ownerPriorities() {
    std::vector<double> priorities;
    // Owners are reached through their entries, so one without loadings does not widen the range;
    // one with a loading but no stored priority is given 0 by operator[].
    for (const auto& [key, entry] : loadingRegistry().loadingItems) {
        priorities.push_back(loadingRegistry().ownersPriority[entry.name.owner]);
    }
    return rangeOf(priorities);
}

PriorityRange itemPriorities(LoadingOwner owner) {
    std::vector<double> priorities;
    for (const Entry* entry : loadingRegistry().entriesOf(owner)) {
        priorities.push_back(entry->priority);
    }
    return rangeOf(priorities);
}

/// The unfinished loading that matters most, or null.
const Entry* nextToPreload() {
    const auto urgency = [](const Entry& entry) {
        // Pairs compare by owner first: (2, 0) beats (1, 9), and the entry's own priority decides
        // only between owners of equal priority.
        return std::pair(loadingRegistry().ownersPriority[entry.name.owner], entry.priority);
    };
    const Entry* next = nullptr;
    for (const auto& [key, entry] : loadingRegistry().loadingItems) {
        const std::string_view state = entry.item->state();
        const bool finished = state == LoadingItem::COMPLETED_STATE || state == LoadingItem::ERROR_STATE;
        // The strict comparison leaves a tie with the entry whose key sorts first.
        if (!finished && entry.fetches() && (next == nullptr || urgency(entry) > urgency(*next))) {
            next = &entry;
        }
    }
    return next;
}

} // namespace

void LoadingManager::setOwnerPriority(LoadingOwner owner, std::optional<double> priority) {
    // Without a priority a known owner keeps its number and a new one gets genericPriority,
    // whereas setItemPriority goes back to genericPriority.
    double& stored = loadingRegistry().ownersPriority.try_emplace(owner, genericPriority).first->second;
    stored = priority.value_or(stored);
}

void LoadingManager::setItemPriority(const LoadingItem& item, std::optional<double> priority) {
    const std::string id = getSimpleId(item);
    loadingRegistry().at(id, *getOwner(item)).priority = priority.value_or(genericPriority);
}

void LoadingManager::setOwnerMostPriority(LoadingOwner owner) {
    setOwnerPriority(owner, ownerPriorities().highest + 1);
}

void LoadingManager::setOwnerFewestPriority(LoadingOwner owner) {
    setOwnerPriority(owner, ownerPriorities().lowest - 1);
}

void LoadingManager::setItemMostPriority(Id id, LoadingOwner owner) {
    // The item's own number is in the range too: with 0, 3 and 5 under the owner it becomes 6, and
    // asking again makes it 7.
    loadingRegistry().at(id, owner).priority = itemPriorities(owner).highest + 1;
}

void LoadingManager::setItemFewestPriority(Id id, LoadingOwner owner) {
    loadingRegistry().at(id, owner).priority = itemPriorities(owner).lowest - 1;
}

void LoadingManager::swapOwnersPriority(LoadingOwner first, LoadingOwner second) {
    auto& priorities = loadingRegistry().ownersPriority;
    if (!priorities.contains(first) || !priorities.contains(second)) {
        refuseLoading("owner not registered");
    }
    std::swap(priorities[first], priorities[second]);
}

void LoadingManager::swapItemsPriority(Id firstId, LoadingOwner firstOwner, Id secondId,
                                       LoadingOwner secondOwner) {
    Entry* first = loadingRegistry().find(firstId, firstOwner);
    Entry* second = loadingRegistry().find(secondId, secondOwner);
    if (first == nullptr || second == nullptr) {
        refuseLoading("item not registered, or not for this owner");
    }
    std::swap(first->priority, second->priority);
}

bool LoadingManager::preloadMode() {
    return loadingRegistry().preloadingOn;
}

void LoadingManager::setPreloadMode(bool on) {
    loadingRegistry().preloadingOn = on;
    preloadNext();
}

void LoadingManager::preloadNext() {
    const bool wayIsClear = preloadingIgnoreOthers || loadingRegistry().areLoading.empty();
    if (!loadingRegistry().preloadingOn || loadingRegistry().preloadingRunning || !wayIsClear) {
        return;
    }
    if (const Entry* next = nextToPreload()) {
        // Set before load(), so that a preload ending within that call can clear it; set
        // afterwards, it would stay on and block the next.
        loadingRegistry().preloadingRunning = true;
        load(next->name.id, next->name.owner, &LoadingManager::preload_eventHandler);
    }
}

// A preload that fails ends the preloading for the run: the network is best left to what is asked for.
void LoadingManager::preload_eventHandler(const LoadingEvent& event) {
    if (event.type() == LoadingEvent::COMPLETE) {
        loadingRegistry().preloadingRunning = false;
        preloadNext();
    }
}

} // namespace rampiro
