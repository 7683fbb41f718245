/*
 * Offers MD5 behind the Digest interface and keeps no state.
 */
#pragma once

#include "platform/host/Host.hpp"

namespace rampiro::native {

class Md5Digest : public Digest {
public:
    std::string md5(std::string_view bytes) override;
};

} // namespace rampiro::native
