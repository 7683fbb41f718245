#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace rampiro {

/// The text of the error that an action throws; "nothing" when it throws none.
inline std::string thrownBy(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "nothing";
}

} // namespace rampiro
