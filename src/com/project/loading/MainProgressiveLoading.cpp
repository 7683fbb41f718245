/*
 * Runs the start-up download as a chain of phases and announces its success. Under a loader, the
 * first phase follows the loader's own download, and its end makes progressiveloading call
 * fetchMainModule, which adds the main module as the next phase. Without a loader there is a
 * single phase. Vars::errorOnMainLoading carries the outcome: COMPLETE announces MAIN_LOADED only
 * while it is false.
 */
#include "com/project/loading/MainProgressiveLoading.hpp"

#include "com/project/LaunchVars.hpp"
#include "com/project/Vars.hpp"
#include "com/project/loading/MainLoader.hpp"
#include "framework/events/TopLevelEvent.hpp"
#include "framework/loading/LoadingManager.hpp"
#include "framework/loading/loadinginfos/LoadingProgressiveInfo.hpp"
#include "platform/core/Trace.hpp"

#include <utility>

namespace rampiro {

namespace {

// The loader's phase is given 0.1 of the bar, and the main module's phase, added with 1, takes it
// to the end.
constexpr double LOADER_SHARE = 0.1;

LoadingOwner startUpOwner() {
    return LoadingOwner::of<MainProgressiveLoading>();
}

} // namespace

void MainProgressiveLoading::start() {
    if (std::exchange(started, true)) {
        return;
    }
    if (TopLevel* loader = TopLevel::mainLoader()) {
        watchOwnDownload("mainLoader", *loader);
        LoadingManager::load("mainLoader", startUpOwner());
        LoadingManager::loadProgressive(
            LOADER_SHARE, {.id = "mainLoader", .owner = startUpOwner(), .eventHandler = &progressiveloading});
    } else {
        // Without a loader the root itself is the main module. The pointer is dereferenced, so a
        // root must be registered before start() is called.
        watchOwnDownload("main", *TopLevel::root());
        addMainLoading({.id = "main", .owner = startUpOwner(), .eventHandler = &progressiveloading});
    }
}

void MainProgressiveLoading::addMainLoading(const ProgressiveOptions& options) {
    LoadingManager::loadProgressive(1, options);
}

void MainProgressiveLoading::watchOwnDownload(const std::string& id, TopLevel& root) {
    // The module is already running, so the item is given the root as its content and the root's
    // own loader info to follow. Its address is only composed, as id, dot and module type.
    LoadingManager::add(id + "." + std::string(LoadingManager::MODULE_TYPE), id, startUpOwner(),
                        {.loaderInfo = root.ownLoaderInfo(), .content = &root});
}

void MainProgressiveLoading::progressiveloading(const LoadingEvent& event) {
    auto* loader = TopLevel::mainLoader<MainLoader>();
    // The reference cast throws std::bad_cast for any other kind of info, so this handler can
    // serve progressive loads only.
    auto& chain = dynamic_cast<LoadingProgressiveInfo&>(*event.info());
    if (event.type() == LoadingEvent::PROGRESS && loader != nullptr) {
        loader->setLoadingPerc(event.perc());
    } else if (event.type() == LoadingEvent::PROGRESSIVE && loader != nullptr && chain.phase() == 0) {
        // Only the end of phase 0, the loader's own, leads here; without that check a later phase
        // could add the main module again.
        fetchMainModule(chain);
    } else if (event.type() == LoadingEvent::COMPLETE && !Vars::errorOnMainLoading) {
        TopLevel::hub().dispatchEvent(TopLevelEvent(TopLevelEvent::MAIN_LOADED));
    } else if (event.type() == LoadingEvent::ERROR) {
        trace("error during main loading");
        Vars::errorOnMainLoading = true;
    }
}

void MainProgressiveLoading::fetchMainModule(LoadingProgressiveInfo& chain) {
    // The address comes from outside. It counts as failed until it has been taken on, so that the chain
    // cannot report success for one that is refused, and it is a module whatever it ends in.
    Vars::errorOnMainLoading = true;
    LoadingManager::add(LaunchVars::mainModuleUrl, "main", startUpOwner(),
                        {.indicatedExtension = LoadingManager::MODULE_TYPE});
    // Skipped if add() throws; the flag then stays true and a later COMPLETE announces nothing.
    Vars::errorOnMainLoading = false;
    // addTo joins this phase to the running chain instead of starting another. shared_from_this()
    // needs the chain to be owned by a shared_ptr already.
    addMainLoading({.id = "main", .owner = startUpOwner(), .addTo = {chain.shared_from_this(), &chain}});
}

} // namespace rampiro
