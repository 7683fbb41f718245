/*
 * Hands an address to the platform's openUrl() and traces a std::runtime_error from it; other
 * exceptions reach the caller.
 */
#include "framework/net/getURL.hpp"

#include "platform/core/Trace.hpp"
#include "platform/net/Url.hpp"

namespace rampiro {

void getURL(const std::string& address, const std::string& target) {
    try {
        openUrl(address, target);
    } catch (const std::runtime_error& error) {
        trace(std::string("[getURL] ") + error.what());
    }
}

} // namespace rampiro
