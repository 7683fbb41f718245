/*
 * Writes each description to the trace as a line marked with the target's name and a colour; the
 * name is copied at construction, so the target need not outlive the debugger.
 */
#include "platform/core/RemoteDebugger.hpp"

#include "platform/core/Trace.hpp"
#include "platform/display/DisplayObject.hpp"

namespace rampiro {

RemoteDebugger::RemoteDebugger(const DisplayObject& target) : _targetName(target.name()) {
    trace("[console] attached to " + _targetName);
}

void RemoteDebugger::inspect(std::string_view description, Color color) const {
    trace("[console " + _targetName + " " + colorToString(color) + "] " + std::string(description));
}

} // namespace rampiro
