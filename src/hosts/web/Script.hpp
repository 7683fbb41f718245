#pragma once

#include <emscripten/val.h>

#include <functional>
#include <string>
#include <string_view>

namespace rampiro::web {

/// A value of the page's scripts, which are in page/.
using Script = emscripten::val;

/// A Uint8Array over the bytes. A script must copy what it wants to keep before it returns.
Script viewOf(std::string_view bytes);
std::string bytesOf(const Script& uint8Array);

/// An object whose `call(argument)` runs the function, and which lives until a script calls its `delete()`.
/// An error that escapes the function is reported.
Script callback(std::function<void(const Script&)> function);

} // namespace rampiro::web
