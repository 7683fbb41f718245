#pragma once

#include "server/http/Form.hpp"

namespace rampiro::server {

/// A request to a service. Only a POST has fields.
struct Call {
    std::string path;
    Form form;
    std::string cookies; ///< the Cookie header
};

struct Reply {
    std::string contentType;
    std::string body;
    std::string setCookie; ///< the Set-Cookie header; empty for none
};

} // namespace rampiro::server
