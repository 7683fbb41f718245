/*
 * Joins a DisplayLoader to the LoadingItem life cycle: the loader's transfer events run the
 * inherited handlers, which set the state and announce LoadingEvents.
 */
#include "framework/loading/loadingitems/LoadingByLoader.hpp"

namespace rampiro {

LoadingByLoader::LoadingByLoader(std::shared_ptr<ExternalRequest> request, std::string key,
                                 DisplayLoader::Content expected, std::shared_ptr<DisplayLoader> loader)
    : LoadingItem(std::move(request), std::move(key)), _expected(expected),
      _loader(loader ? std::move(loader) : std::make_shared<DisplayLoader>()) {
    _loader->addEventListener(TransferEvent::INIT, {this, &LoadingByLoader::initHandler});
    _loader->addEventListener(TransferEvent::PROGRESS, {this, &LoadingByLoader::progressHandler});
    _loader->addEventListener(TransferEvent::COMPLETE, {this, &LoadingByLoader::completeHandler});
    // Both kinds of failure end in the same handler, so a listener hears ERROR whichever occurred.
    _loader->addEventListener(TransferEvent::IO_ERROR, {this, &LoadingByLoader::errorHandler});
    _loader->addEventListener(TransferEvent::SECURITY_ERROR, {this, &LoadingByLoader::errorHandler});
}

} // namespace rampiro
