/*
 * Runs an HTTP transfer and turns the host's callbacks into TransferEvents. The body or the reason
 * of a failure is stored before its event goes out, so a listener can fetch it at once.
 */
#include "platform/net/UrlLoader.hpp"

#include "platform/core/Runtime.hpp"

namespace rampiro {

void UrlLoader::load(const UrlRequest& request, HttpRequest::Purpose purpose) {
    // Counted before the address is checked, so even a refused load silences the transfer before
    // it.
    const int transfer = ++_transfer;
    if (!schemeOf(request.url).empty() && !isWebUrl(request.url)) {
        throw SecurityError("only http and https addresses can be loaded");
    }
    _data.clear();
    _failure.clear();

    // The steps capture a plain this; the wrapper runs them only while the loader lives and no
    // newer load has begun.
    const auto whileHeard = [self = WeakRef(this), transfer](auto step) {
        return [self, transfer, step](auto&&... arguments) {
            if (self && self->_transfer == transfer) {
                step(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    };
    HttpHandlers handlers;
    handlers.opened = whileHeard([this] { dispatchEvent(TransferEvent(TransferEvent::OPEN)); });
    handlers.progressed = whileHeard([this](std::size_t loaded, std::size_t total) {
        dispatchEvent(
            TransferEvent(TransferEvent::PROGRESS, static_cast<double>(loaded), static_cast<double>(total)));
    });
    handlers.completed = whileHeard([this](std::string body) {
        _data = std::move(body);
        dispatchEvent(TransferEvent(TransferEvent::COMPLETE));
    });
    handlers.failed = whileHeard([this](const std::string& reason) {
        _failure = reason;
        dispatchEvent(TransferEvent(TransferEvent::IO_ERROR));
    });

    const auto form = request.post ? std::optional(encodeForm(*request.post)) : std::nullopt;
    Runtime::current().host().http.start({request.url, form, purpose}, std::move(handlers));
}

} // namespace rampiro
