/*
 * Polls the byte counts of the running module's load information on a timer and passes each
 * reading to the base item as progress. Completion is reported once the loaded and total counts
 * agree. The timer starts in the constructor, so no call to load the item is needed for it.
 */
#include "framework/loading/loadingitems/LoadingMain.hpp"

#include <stdexcept>

namespace rampiro {

LoadingMain::LoadingMain(std::shared_ptr<ExternalRequest> request, std::string key,
                         std::shared_ptr<LoaderInfo> loaderInfo, DisplayObject* content)
    : LoadingItem(std::move(request), std::move(key)), _loaderInfo(std::move(loaderInfo)), _content(content) {
    // The member is tested, not the parameter, which has already been moved from.
    if (!_loaderInfo) {
        throw std::invalid_argument("[LoadingMain] the running module's load information must be passed");
    }
    constexpr double POLL_MILLISECONDS = 20;
    _polling.start(POLL_MILLISECONDS, [this] { poll(); });
}

LoadingContent LoadingMain::getContent() const {
    return {.object = _content ? _content->weak_from_this().lock() : nullptr};
}

void LoadingMain::poll() {
    progress(_loaderInfo->bytesLoaded, _loaderInfo->bytesTotal);
    // Without the stop, the next tick would find the counts still equal and complete the item
    // again.
    if (bytesLoaded() == bytesTotal()) {
        _polling.stop();
        completeHandler();
    }
}

} // namespace rampiro
