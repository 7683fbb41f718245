#pragma once

#include "framework/loading/LoadingOwner.hpp"
#include "framework/loading/loadingitems/LoadingItem.hpp"

#include <set>

namespace rampiro {

/// What LoadingManager knows. Nothing ever leaves it.
struct LoadingRegistry {
    struct Entry {
        LoadingId name;
        std::unique_ptr<LoadingItem> item;
        double priority = 0;

        /// The watch over the running module is never picked for fetching.
        bool fetches() const;
    };

    /// None for an owner without a number.
    std::optional<std::string> keyOf(const std::string& id, LoadingOwner owner) const;

    /// Null when there is none.
    Entry* find(const std::string& id, LoadingOwner owner);

    /// These throw std::invalid_argument for what is not registered.
    Entry& at(const std::string& id, LoadingOwner owner);
    std::vector<Entry*> entriesOf(LoadingOwner owner);

    std::vector<LoadingOwner> ownersId;        ///< by their numbers
    std::map<std::string, Entry> loadingItems; ///< by their keys
    std::map<LoadingOwner, double> ownersPriority;
    std::set<std::string> areLoading;
    bool preloadingOn = false;
    bool preloadingRunning = false;
};

LoadingRegistry& loadingRegistry();

/// Throws the std::invalid_argument of a misused LoadingManager.
[[noreturn]] void refuseLoading(const std::string& reason);

} // namespace rampiro
