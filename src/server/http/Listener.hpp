#pragma once

#include "server/http/Call.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace rampiro::server {

/// Speaks HTTP on one port until it is destroyed, which lets the requests in hand finish. A GET for one of
/// the site's files gets that file; every other request goes to the services.
class Listener {
public:
    /// Called on several threads at once. Gives nothing for a path that is no service.
    using Services = std::function<std::optional<Reply>(const Call&)>;

    Listener(const std::string& host, int port, const std::filesystem::path& site, Services services);
    ~Listener();

    int port() const { return _port; }

private:
    class Http;

    std::unique_ptr<Http> _http;
    int _port;
    std::thread _thread;
};

} // namespace rampiro::server
