/*
 * Registers loadings under an id and an owner, picks the item class from the address's extension,
 * and starts or follows items on request. add() turns id and owner into a registry key and creates
 * the item. The load functions look items up, attach a handle with the caller's listener and only
 * then start them; the listen functions stop short of starting. Items report back by key through
 * itemStartDownload() and itemStopDownload(), which keep the set of loadings under way in the
 * shared registry.
 */
#include "framework/loading/LoadingManager.hpp"

#include "framework/loading/LoadingRegistry.hpp"
#include "framework/loading/loadingitems/LoadingImage.hpp"
#include "framework/loading/loadingitems/LoadingMain.hpp"
#include "framework/loading/loadingitems/LoadingModule.hpp"
#include "framework/loading/loadingitems/LoadingXml.hpp"
#include "framework/utils/Random.hpp"
#include "platform/core/Trace.hpp"

namespace rampiro {

namespace {

using Entry = LoadingRegistry::Entry;
using Ids = LoadingManager::Ids;

// Searched from the top by typeOf() with an exact match. A new extension needs a row here, or
// add() registers nothing for it.
constexpr std::pair<std::string_view, std::string_view> EXTENSIONS[] = {
    {"xml", LoadingManager::XML_TYPE},  {"php", LoadingManager::XML_TYPE},
    {"asp", LoadingManager::XML_TYPE},  {"aspx", LoadingManager::XML_TYPE},
    {"ashx", LoadingManager::XML_TYPE}, {"jsp", LoadingManager::XML_TYPE},
    {"html", LoadingManager::XML_TYPE}, {"jpg", LoadingManager::IMG_TYPE},
    {"png", LoadingManager::IMG_TYPE},  {"gif", LoadingManager::IMG_TYPE},
    {"img", LoadingManager::IMG_TYPE},  {Module::EXTENSION, LoadingManager::MODULE_TYPE},
};

// Null for an unknown type, which add() takes as the sign to register nothing. A module becomes a
// LoadingMain when the options bring a loaderInfo, and a LoadingModule otherwise.
std::unique_ptr<LoadingItem> createLoadingItem(const std::shared_ptr<ExternalRequest>& request,
                                               const std::string& key, const LoadingOptions& options) {
    const std::string_view type = LoadingManager::typeOf(*request);
    if (type == LoadingManager::XML_TYPE) {
        return std::make_unique<LoadingXml>(request, key);
    }
    if (type == LoadingManager::IMG_TYPE) {
        return std::make_unique<LoadingImage>(request, key);
    }
    if (type != LoadingManager::MODULE_TYPE) {
        return nullptr;
    }
    if (options.loaderInfo) {
        return std::make_unique<LoadingMain>(request, key, options.loaderInfo, options.content);
    }
    return std::make_unique<LoadingModule>(request, key, options.loader);
}

// Empty for an owner without entries; loadAll() and listenForAllLoads() then throw through
// requireSome().
Ids idsOf(LoadingOwner owner) {
    Ids ids;
    for (const Entry* entry : loadingRegistry().entriesOf(owner)) {
        ids.push_back(entry->name);
    }
    return ids;
}

void requireSome(const Ids& entries) {
    if (entries.empty()) {
        refuseLoading("items to load not specified");
    }
}

// Resolves the whole list before returning, so one unknown id refuses the request before
// loadMore() has started anything. Lookup goes through get(), so a whole key is accepted as an id
// too.
std::vector<LoadingItem*> itemsOf(const Ids& entries) {
    requireSome(entries);
    std::vector<LoadingItem*> items;
    for (const auto& [id, owner] : entries) {
        if (items.emplace_back(LoadingManager::get(id, owner)) == nullptr) {
            refuseLoading("item with key \"" + id + "\" does not exist");
        }
    }
    return items;
}

// Draws only from entries that have something to fetch, and gives null when none is left.
const Entry* randomEntryOf(LoadingOwner owner) {
    std::vector<Entry*> entries = loadingRegistry().entriesOf(owner);
    std::erase_if(entries, [](const Entry* entry) { return !entry->fetches(); });
    return Random::extractFromArray(entries).value_or(nullptr);
}

// Adds one phase to a chain, new or given. A sole item with the id "all" stands for everything its
// owner has, and options.id is added to that: an owner with "a" and "b" plus the id "c" makes
// three entries. Beside other items, "all" is an ordinary id.
std::shared_ptr<LoadingProgressiveInfo> addPhase(double endMark, const ProgressiveOptions& options,
                                                 bool start) {
    const bool takesAll = options.items.size() == 1 && options.items[0].id == "all";
    Ids entries = takesAll ? idsOf(options.items[0].owner) : options.items;
    if (!options.id.empty()) {
        entries.push_back({options.id, options.owner});
    }
    // Options that say nothing at all get a message of their own; other requests without entries
    // fail in requireSome().
    if (entries.empty() && !takesAll && !options.addTo && !options.eventHandler) {
        refuseLoading("no specified options for progressive load");
    }
    requireSome(entries);

    std::shared_ptr<LoadingProgressiveInfo> chain = options.addTo;
    // The start flag and the event handler count only for a new chain; one passed in addTo keeps
    // its own. The handler is attached before the phase goes in, so it hears whatever adding the
    // phase announces.
    if (!chain) {
        chain = std::make_shared<LoadingProgressiveInfo>(start);
        chain->addEventListeners(options.eventHandler);
    }
    chain->addToProgression(entries, endMark);
    return chain;
}

LoadingXml& textItem(const std::string& id, LoadingOwner owner) {
    auto* item = dynamic_cast<LoadingXml*>(loadingRegistry().at(id, owner).item.get());
    if (item == nullptr) {
        refuseLoading("loading options can be changed only to xml loading");
    }
    return *item;
}

// The key alone is not enough: the address is compared too, so an item outside the registry that
// shares a registered key gives null.
const Entry* entryOf(const LoadingItem& item) {
    const auto found = loadingRegistry().loadingItems.find(item.key());
    return found != loadingRegistry().loadingItems.end() && found->second.item.get() == &item ? &found->second
                                                                                              : nullptr;
}

} // namespace

void LoadingManager::add(const std::string& address, Id id, LoadingOwner owner,
                         const LoadingOptions& options) {
    add(std::make_shared<ExternalRequest>(RequestOptions{address, options.get, options.post,
                                                         options.preventCaching,
                                                         std::string(options.indicatedExtension)}),
        id, owner, options);
}

void LoadingManager::add(const std::shared_ptr<ExternalRequest>& request, Id id, LoadingOwner owner,
                         const LoadingOptions& options) {
    if (existItem(id, owner)) {
        refuseLoading("id \"" + id + "\" already registered for this owner");
    }
    // A key contains the owner's number, so a new owner must be listed before the key can be
    // built. With two owners already listed, the third has index 2, and its id "logo" gives
    // "logo|--|2".
    if (!loadingRegistry().keyOf(id, owner)) {
        loadingRegistry().ownersId.push_back(owner);
    }
    const std::string key = *loadingRegistry().keyOf(id, owner);
    if (std::unique_ptr<LoadingItem> item = createLoadingItem(request, key, options)) {
        loadingRegistry().loadingItems[key] = {
            {id, owner}, std::move(item), options.itemPriority.value_or(genericPriority)};
    }
    setOwnerPriority(owner, options.ownerPriority);

    // A handler asks for the loading right away; without one, the item is left to background
    // preloading. This must come after registration, because load() looks the item up.
    if (options.eventHandler) {
        load(id, owner, options.eventHandler);
    } else {
        preloadNext();
    }
}

std::shared_ptr<LoadingInfo> LoadingManager::load(Id id, LoadingOwner owner, const Listener& listener) {
    // The handle is attached before the start, or the listener would miss INIT and the replay of a
    // finished loading.
    std::shared_ptr<LoadingInfo> info = listenForLoad(id, owner, listener);
    preload(id, owner);
    return info;
}

std::shared_ptr<LoadingInfo> LoadingManager::reload(Id id, LoadingOwner owner, const Listener& listener) {
    // Without this, load() would replay the old outcome instead of fetching again.
    loadingRegistry().at(id, owner).item->clear();
    return load(id, owner, listener);
}

std::shared_ptr<LoadingMoreInfo> LoadingManager::loadMore(const Ids& entries, const Listener& listener) {
    // Listening comes first here as well, so the group hears even a member that finishes at once.
    std::shared_ptr<LoadingMoreInfo> group = listenForMoreLoads(entries, listener);
    for (LoadingItem* item : itemsOf(entries)) {
        item->load();
    }
    return group;
}

std::shared_ptr<LoadingMoreInfo> LoadingManager::loadAll(LoadingOwner owner, const Listener& listener) {
    return loadMore(idsOf(owner), listener);
}

std::shared_ptr<LoadingProgressiveInfo> LoadingManager::loadProgressive(double endMark,
                                                                        const ProgressiveOptions& options) {
    return addPhase(endMark, options, true);
}

std::shared_ptr<LoadingInfo> LoadingManager::loadRandom(LoadingOwner owner, const Listener& listener) {
    const Entry* entry = randomEntryOf(owner);
    return entry ? load(entry->name.id, owner, listener) : nullptr;
}

std::shared_ptr<LoadingInfo> LoadingManager::listenForLoad(Id id, LoadingOwner owner,
                                                           const Listener& listener) {
    std::shared_ptr<LoadingInfo> info = LoadingInfo::follow(*loadingRegistry().at(id, owner).item);
    info->addEventListeners(listener);
    return info;
}

std::shared_ptr<LoadingMoreInfo> LoadingManager::listenForMoreLoads(const Ids& entries,
                                                                    const Listener& listener) {
    std::shared_ptr<LoadingMoreInfo> group = LoadingMoreInfo::follow(itemsOf(entries));
    group->addEventListeners(listener);
    return group;
}

std::shared_ptr<LoadingMoreInfo> LoadingManager::listenForAllLoads(LoadingOwner owner,
                                                                   const Listener& listener) {
    return listenForMoreLoads(idsOf(owner), listener);
}

std::shared_ptr<LoadingProgressiveInfo>
LoadingManager::listenForLoadProgressive(double endMark, const ProgressiveOptions& options) {
    return addPhase(endMark, options, false);
}

LoadingItem* LoadingManager::get(Id id, LoadingOwner owner) {
    // A whole key is tried first, and then the owner plays no part. itemStopDownload() relies on
    // this, since it has only the key.
    const auto byKey = loadingRegistry().loadingItems.find(id);
    const Entry* entry =
        byKey != loadingRegistry().loadingItems.end() ? &byKey->second : loadingRegistry().find(id, owner);
    return entry ? entry->item.get() : nullptr;
}

bool LoadingManager::existItem(Id id, LoadingOwner owner) {
    return loadingRegistry().find(id, owner) != nullptr;
}

LoadingContent LoadingManager::getContent(Id id, LoadingOwner owner) {
    const LoadingItem* item = get(id, owner);
    return item ? item->getContent() : LoadingContent();
}

std::string LoadingManager::getSimpleId(const LoadingItem& item) {
    const Entry* entry = entryOf(item);
    // An unregistered item throws here, whereas getOwner() answers it with an empty optional.
    if (entry == nullptr) {
        refuseLoading("item not registered in loadingItems array");
    }
    return entry->name.id;
}

std::optional<LoadingOwner> LoadingManager::getOwner(const LoadingItem& item) {
    const Entry* entry = entryOf(item);
    return entry ? std::optional(entry->name.owner) : std::nullopt;
}

LoadingOwner LoadingManager::getOwnerById(int number) {
    // The negative test must come before the cast, which would turn -1 into a huge index. Valid
    // numbers run from 0 to one less than the count of owners.
    if (number < 0 || number >= static_cast<int>(loadingRegistry().ownersId.size())) {
        refuseLoading("owner not registered in loadingItems array");
    }
    return loadingRegistry().ownersId[static_cast<std::size_t>(number)];
}

void LoadingManager::changeVarOptions(Id id, LoadingOwner owner, RequestVariables variables) {
    textItem(id, owner).changeRequestVars(std::move(variables));
}

const std::optional<FormVariables>& LoadingManager::getVarOptions(Id id, LoadingOwner owner) {
    return textItem(id, owner).getRequestVars();
}

void LoadingManager::preload(Id id, LoadingOwner owner) {
    loadingRegistry().at(id, owner).item->load();
}

void LoadingManager::preloadMore(const Ids& entries) {
    requireSome(entries);
    // Items are looked up one at a time as they are started, unlike in loadMore(), so an id that
    // is refused leaves those before it already loading.
    for (const auto& [id, owner] : entries) {
        preload(id, owner);
    }
}

void LoadingManager::preloadRandom(LoadingOwner owner) {
    if (const Entry* entry = randomEntryOf(owner)) {
        entry->item->load();
    }
}

void LoadingManager::itemStartDownload(const std::string& key) {
    // The key stays in the set until itemStopDownload() is called with the same one, so the two
    // reports must come in pairs.
    loadingRegistry().areLoading.insert(key);
}

void LoadingManager::itemStopDownload(const std::string& key, std::string_view eventType) {
    // Erased whatever the outcome, so a failed loading does not go on counting as under way. Only
    // an ERROR is traced, and only while the item can still be found.
    loadingRegistry().areLoading.erase(key);
    if (const LoadingItem* item = get(key); item != nullptr && eventType == LoadingEvent::ERROR) {
        trace("raised an error loading \"" + item->externalRequest().getUrl() + "\"");
    }
}

std::string_view LoadingManager::typeOf(const ExternalRequest& request) {
    const std::optional<std::string> extension = ExternalRequest::getExtension(request);
    for (const auto& [known, type] : EXTENSIONS) {
        // An absent extension equals no row, so such a request falls through to the empty type.
        if (known == extension) {
            return type;
        }
    }
    return {};
}

} // namespace rampiro
