#pragma once

#include "framework/loading/loadingitems/LoadingItem.hpp"
#include "platform/net/DisplayLoader.hpp"

namespace rampiro {

/// A loading whose content is a display object.
class LoadingByLoader : public LoadingItem {
public:
    LoadingContent getContent() const override { return {.object = _loader->content()}; }

protected:
    /// Without a loader it makes its own.
    LoadingByLoader(std::shared_ptr<ExternalRequest> request, std::string key,
                    DisplayLoader::Content expected, std::shared_ptr<DisplayLoader> loader = {});

private:
    void externalLoadHandler() override { _loader->load(externalRequest().urlRequest(), _expected); }

    DisplayLoader::Content _expected;
    std::shared_ptr<DisplayLoader> _loader;
};

} // namespace rampiro
