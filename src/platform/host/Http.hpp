#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace rampiro {

struct HttpRequest {
    /// A relative address of a picture or a module names one of the game's own files.
    enum class Purpose { Service, Picture, Module };

    std::string url;                 ///< absolute ones are http or https; may hold blanks and UTF-8
    std::optional<std::string> form; ///< the form-encoded body of a POST; none for a GET
    Purpose purpose = Purpose::Service;

    static constexpr double STALL_SECONDS = 15;

    /// A larger reply fails.
    std::size_t largestReply() const { return std::size_t{purpose == Purpose::Module ? 64U : 8U} << 20U; }
};

/// Called from the main loop, never from inside Http::start. Exactly one of the last two ends a transfer.
struct HttpHandlers {
    std::function<void()> opened;
    std::function<void(std::size_t loaded, std::size_t total)> progressed; ///< total is 0 when unknown
    std::function<void(std::string body)> completed;                       ///< the status was 2xx
    std::function<void(const std::string& reason)> failed;
};

/// Transfers that never block a frame. Cookies last for the run.
class Http {
public:
    virtual ~Http() = default;

    virtual void start(const HttpRequest& request, HttpHandlers handlers) = 0;
};

} // namespace rampiro
