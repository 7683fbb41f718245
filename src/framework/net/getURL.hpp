#pragma once

#include <string>

namespace rampiro {

/// Opens an address outside the game; the target "_blank" is a new window. A failure is only traced.
void getURL(const std::string& address, const std::string& target = {});

} // namespace rampiro
