#pragma once

#include "platform/geom/Color.hpp"

#include <string>
#include <string_view>

namespace rampiro {

class DisplayObject;

/// The debugging console's client. It writes to the debug output and opens no port.
class RemoteDebugger {
public:
    explicit RemoteDebugger(const DisplayObject& target);

    void inspect(std::string_view description, Color color) const;

private:
    std::string _targetName;
};

} // namespace rampiro
