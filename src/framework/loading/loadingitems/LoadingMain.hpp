#pragma once

#include "framework/loading/loadingitems/LoadingItem.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/time/Interval.hpp"

namespace rampiro {

/// Watches the running module's own download and fetches nothing. The watch begins at construction, so it
/// may be over before anybody loads the item.
class LoadingMain : public LoadingItem {
public:
    /// Throws std::invalid_argument without the load information.
    LoadingMain(std::shared_ptr<ExternalRequest> request, std::string key,
                std::shared_ptr<LoaderInfo> loaderInfo, DisplayObject* content);

    LoadingContent getContent() const override;
    void clear() override {}

private:
    void externalLoadHandler() override { initHandler(); }
    void poll();

    std::shared_ptr<LoaderInfo> _loaderInfo;
    WeakRef<DisplayObject> _content;
    Interval _polling;
};

} // namespace rampiro
