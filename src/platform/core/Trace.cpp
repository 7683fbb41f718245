/*
 * Passes debug lines and uncaught errors to the host of the current Runtime, and drops them when
 * there is none. An installed handler takes precedence for errors and works without a Runtime.
 */
#include "platform/core/Trace.hpp"

#include "platform/core/Runtime.hpp"

#include <cxxabi.h>

#include <cstdlib>

namespace rampiro {

namespace {

// Shared by the whole program; while empty, errors go to the host.
std::function<void(const std::exception&)> escapedErrorHandler;

} // namespace

void trace(std::string_view line) {
    if (Runtime::exists()) {
        Runtime::current().host().system.trace(line);
    }
}

void reportEscapedError(const std::exception& error) {
    if (escapedErrorHandler) {
        escapedErrorHandler(error);
    } else if (Runtime::exists()) {
        Runtime::current().host().system.report(std::string("Unexpected error: ") + error.what());
    }
}

void setEscapedErrorHandler(std::function<void(const std::exception&)> handler) {
    escapedErrorHandler = std::move(handler);
}

std::string unqualifiedName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence free; on failure it returns null and the raw
    // name serves.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' leaves template arguments alone:
    // rampiro::WeakRef<rampiro::Stage> becomes WeakRef<rampiro::Stage>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace rampiro
