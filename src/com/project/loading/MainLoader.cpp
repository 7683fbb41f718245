/*
 * Starts the run from the small module: it registers itself, runs the start-up hooks, builds its
 * parts and begins the download. Progress comes back through setLoadingPerc, and MAIN_LOADED ends
 * the wait by hiding the display and adding the main module's content as a child.
 */
#include "com/project/loading/MainLoader.hpp"

#include "com/project/StartUpHooks.hpp"
#include "com/project/loading/MainLoading.hpp"
#include "com/project/loading/MainProgressiveLoading.hpp"
#include "framework/events/TopLevelEvent.hpp"
#include "framework/loading/LoadingManager.hpp"
#include "platform/display/Stage.hpp"

namespace rampiro {

MainLoader::MainLoader(const Placement& placement) : TopLevel(placement) {
    // Must precede MainProgressiveLoading::start(), which asks for the main loader to decide what
    // to download.
    setMainLoader(*this);
    startUp(gameStartUpHooks());
    buildParts(placement);
    stop();
    if (auto* mainLoading = findChild("mainLoading")) {
        mainLoading->setPosition({stage().stageWidth() / 2, stage().stageHeight() / 2});
    }
    // Listens before the download starts, so that the announcement cannot be missed.
    hub().addEventListener(TopLevelEvent::MAIN_LOADED, {this, &MainLoader::TopLevel_mainLoadedHandler});
    MainProgressiveLoading::start();
}

void MainLoader::setLoadingPerc(double perc) {
    if (auto* mainLoading = findChild<MainLoading>("mainLoading")) {
        mainLoading->setPerc(perc);
    }
}

void MainLoader::TopLevel_mainLoadedHandler() {
    hub().removeEventListener(TopLevelEvent::MAIN_LOADED, {this, &MainLoader::TopLevel_mainLoadedHandler});
    if (auto* mainLoading = findChild("mainLoading")) {
        mainLoading->setVisible(false);
    }
    addChild(LoadingManager::getContent("main", LoadingOwner::of<MainProgressiveLoading>()).object);
}

} // namespace rampiro
