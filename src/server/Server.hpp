#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace rampiro::server {

struct ServerOptions {
    std::filesystem::path dataFolder; ///< made if missing; several processes may share one
    std::filesystem::path mainModule; ///< where the built-in races come from; empty for none
    std::filesystem::path site;       ///< the web page's folder; empty for none
    std::string host = "127.0.0.1";
    int port = 0; ///< 0 takes any free port
    std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
};

/// Answers the game's web services from threads of its own, for as long as it lives.
///
/// The constructor only takes the port, so it does not hold up the game's start. The database is opened in
/// the background, and a request that comes early waits for it.
class Server {
public:
    static constexpr const char* DATABASE_FILE = "server.sqlite";
    static constexpr const char* NOTICES_FILE = "notices.json";

    /// Throws std::runtime_error when the port cannot be had or the site's folder is missing.
    explicit Server(const ServerOptions& options);
    ~Server();

    /// As in "http://127.0.0.1:8080".
    const std::string& url() const { return _url; }

    /// Throws when the database could not be opened. The server then answers every service with HTTP 500.
    void waitUntilReady() const;

private:
    struct Running;

    std::unique_ptr<Running> _running;
    std::string _url;
};

} // namespace rampiro::server
