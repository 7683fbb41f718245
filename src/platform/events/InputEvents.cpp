/*
 * Gives each orientation its text, falling back to "unknown" for Unknown and for a number outside
 * the enumeration.
 */
#include "platform/events/InputEvents.hpp"

namespace rampiro {

std::string_view toString(Orientation orientation) {
    switch (orientation) {
    case Orientation::Default: return "default";
    case Orientation::RotatedLeft: return "rotatedLeft";
    case Orientation::RotatedRight: return "rotatedRight";
    case Orientation::UpsideDown: return "upsideDown";
    case Orientation::Unknown: break;
    }
    return "unknown";
}

} // namespace rampiro
