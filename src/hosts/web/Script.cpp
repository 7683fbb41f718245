/*
 * Carries bytes and functions between C++ and the page's scripts. Bytes go out as a view over the
 * module's own memory and come back as a copy; a function goes out inside a bound object that runs
 * it through `guarded`.
 */
#include "hosts/web/Script.hpp"

#include "platform/core/Trace.hpp"

#include <emscripten/bind.h>

namespace rampiro::web {

namespace {

struct Callback {
    std::function<void(const Script&)> function;

    void call(const Script& argument) const {
        guarded([&] { function(argument); });
    }
};

} // namespace

EMSCRIPTEN_BINDINGS(callback) {
    emscripten::class_<Callback>("Callback").function("call", &Callback::call);
}

Script viewOf(std::string_view bytes) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return Script(emscripten::typed_memory_view(bytes.size(), first));
}

std::string bytesOf(const Script& uint8Array) {
    // The string gets its full length first, because the script's `set` copies the array straight
    // into the memory that the view covers.
    std::string bytes(uint8Array["length"].as<std::size_t>(), '\0');
    viewOf(bytes).call<void>("set", uint8Array);
    return bytes;
}

Script callback(std::function<void(const Script&)> function) {
    return Script(Callback{std::move(function)});
}

} // namespace rampiro::web
