#pragma once

#include "framework/loading/loadingitems/LoadingByLoader.hpp"

namespace rampiro {

/// A module, whose assets join the library and whose root is the content.
class LoadingModule : public LoadingByLoader {
public:
    LoadingModule(std::shared_ptr<ExternalRequest> request, std::string key,
                  std::shared_ptr<DisplayLoader> loader)
        : LoadingByLoader(std::move(request), std::move(key), DisplayLoader::Content::Module,
                          std::move(loader)) {}
};

} // namespace rampiro
