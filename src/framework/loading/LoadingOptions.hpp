#pragma once

#include "framework/loading/LoadingOwner.hpp"
#include "framework/net/ExternalRequest.hpp"

namespace rampiro {

class DisplayLoader;
class DisplayObject;
class LoadingProgressiveInfo;
struct LoaderInfo;

struct LoadingOptions {
    GetPairs get;
    std::optional<FormVariables> post;
    bool preventCaching = false;
    std::string_view indicatedExtension; ///< LoadingManager::XML_TYPE for a service, whatever its address

    std::shared_ptr<LoaderInfo> loaderInfo; ///< watch this running module's own download, and fetch nothing
    DisplayObject* content = nullptr;       ///< that module's root
    std::shared_ptr<DisplayLoader> loader;  ///< for a module, instead of a new one

    std::optional<double> ownerPriority;
    std::optional<double> itemPriority;

    /// Starts the loading at once, with this listener.
    Listener eventHandler;
};

/// One phase of a chain.
struct ProgressiveOptions {
    /// A lone entry with the id "all" stands for every loading of its owner.
    std::vector<LoadingId> items;

    /// One more entry.
    std::string id;
    LoadingOwner owner;

    Listener eventHandler;                         ///< for a new chain
    std::shared_ptr<LoadingProgressiveInfo> addTo; ///< the chain to extend instead
};

} // namespace rampiro
