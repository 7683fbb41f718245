#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace rampiro {

/// Writes a line to the debug output, which players do not see.
void trace(std::string_view line);

/// Tells of an error that nobody caught. It is reported and the game goes on, unless a test has asked
/// to hear of such errors instead.
void reportEscapedError(const std::exception& error);
void setEscapedErrorHandler(std::function<void(const std::exception&)> handler);

/// Runs a listener, a timer or a reply so that its failure cannot take the main loop with it.
template <typename Call>
void guarded(const Call& call) {
    try {
        call();
    } catch (const std::exception& error) {
        reportEscapedError(error);
    }
}

/// The name of a class as it is written in the code, without its namespace.
std::string unqualifiedName(const std::type_info& type);

} // namespace rampiro
