#pragma once

#include "platform/host/Http.hpp"

#include <memory>
#include <vector>

namespace rampiro::native {

/// Real transfers, moved on by poll(), and the game's own files for relative addresses. Only http and https
/// are spoken, after a redirect too, and certificates are checked.
class CurlHttp : public Http {
public:
    explicit CurlHttp(double stallSeconds = HttpRequest::STALL_SECONDS);
    ~CurlHttp() override;

    void start(const HttpRequest& request, HttpHandlers handlers) override;

    /// Does what can be done without waiting, and calls the handlers.
    void poll();
    bool isBusy() const { return !_transfers.empty(); }

private:
    struct Session;
    class Transfer;

    double _stallSeconds;
    std::unique_ptr<Session> _session; ///< made for the first absolute address
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

} // namespace rampiro::native
