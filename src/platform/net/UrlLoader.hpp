#pragma once

#include "platform/events/EventDispatcher.hpp"
#include "platform/events/TransferEvent.hpp"
#include "platform/host/Http.hpp"
#include "platform/net/Url.hpp"

namespace rampiro {

/// Fetches a reply as bytes and announces TransferEvents, never from inside load(). A new load(), or the
/// loader's end, leaves an earlier transfer running unheard.
class UrlLoader : public EventDispatcher {
public:
    /// Throws SecurityError for an absolute address that is not http or https.
    void load(const UrlRequest& request, HttpRequest::Purpose purpose = HttpRequest::Purpose::Service);

    /// The reply, from COMPLETE on.
    const std::string& data() const { return _data; }
    std::string takeData() { return std::move(_data); }

    /// Why the transfer failed, from IO_ERROR on.
    const std::string& failure() const { return _failure; }

private:
    int _transfer = 0;
    std::string _data;
    std::string _failure;
};

} // namespace rampiro
