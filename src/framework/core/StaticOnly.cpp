/*
 * Puts the type's name in the message and throws, so control never returns to the constructor that
 * called it.
 */
#include "framework/core/StaticOnly.hpp"

#include "platform/core/Trace.hpp"

#include <stdexcept>

namespace rampiro {

void refuseConstruction(const std::type_info& type) {
    throw std::invalid_argument("Error #2012: " + unqualifiedName(type) + "$ class cannot be instantiated.");
}

} // namespace rampiro
