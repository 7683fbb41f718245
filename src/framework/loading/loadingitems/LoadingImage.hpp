#pragma once

#include "framework/loading/loadingitems/LoadingByLoader.hpp"

namespace rampiro {

/// A picture, which arrives as a Bitmap.
class LoadingImage : public LoadingByLoader {
public:
    LoadingImage(std::shared_ptr<ExternalRequest> request, std::string key)
        : LoadingByLoader(std::move(request), std::move(key), DisplayLoader::Content::Picture) {}
};

} // namespace rampiro
