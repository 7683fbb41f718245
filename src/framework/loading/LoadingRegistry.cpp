/*
 * Holds the one registry of loadings and finds entries in it by a text key made of an id and its
 * owner's number. keyOf builds the key, find looks it up, and at and entriesOf throw for what
 * those two report as absent.
 */
#include "framework/loading/LoadingRegistry.hpp"

#include "framework/loading/LoadingManager.hpp"
#include "framework/loading/loadingitems/LoadingMain.hpp"

#include <algorithm>
#include <stdexcept>

namespace rampiro {

bool LoadingRegistry::Entry::fetches() const {
    return dynamic_cast<const LoadingMain*>(item.get()) == nullptr;
}

LoadingRegistry& loadingRegistry() {
    // Never destroyed: the pictures in it must not be released after the host that drew them has gone.
    static union Immortal {
        Immortal() : registry() {}
        // A union does not destroy its members by itself, so this empty destructor leaves the
        // registry standing at exit.
        ~Immortal() {}
        LoadingRegistry registry;
    } immortal;
    return immortal.registry;
}

std::optional<std::string> LoadingRegistry::keyOf(const std::string& id, LoadingOwner owner) const {
    const auto known = std::find(ownersId.begin(), ownersId.end(), owner);
    if (known == ownersId.end()) {
        return std::nullopt;
    }
    // The number is the owner's place in ownersId, so the third owner's "logo" ends in 2;
    // reordering or erasing owners would detach the stored keys.
    return id + std::string(LoadingManager::DIVIDER) + std::to_string(known - ownersId.begin());
}

LoadingRegistry::Entry* LoadingRegistry::find(const std::string& id, LoadingOwner owner) {
    const auto entry = loadingItems.find(keyOf(id, owner).value_or(""));
    // Map nodes stay put, so the pointer holds until this entry is erased.
    return entry == loadingItems.end() ? nullptr : &entry->second;
}

LoadingRegistry::Entry& LoadingRegistry::at(const std::string& id, LoadingOwner owner) {
    Entry* entry = find(id, owner);
    if (entry == nullptr) {
        refuseLoading("id \"" + id + "\" not registered, or not for this owner");
    }
    return *entry;
}

std::vector<LoadingRegistry::Entry*> LoadingRegistry::entriesOf(LoadingOwner owner) {
    if (!keyOf("", owner)) {
        refuseLoading("owner not registered");
    }
    std::vector<Entry*> entries;
    for (auto& [key, entry] : loadingItems) {
        if (entry.name.owner == owner) {
            entries.push_back(&entry);
        }
    }
    return entries;
}

void refuseLoading(const std::string& reason) {
    throw std::invalid_argument("[LoadingManager] " + reason);
}

} // namespace rampiro
