#pragma once

#include <stdexcept>

namespace rampiro::server {

/// A call that is the caller's fault. The text goes into the reply, so it never quotes what was sent.
/// Any other exception is the server's fault and becomes HTTP 500, after which the game tries again.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace rampiro::server
