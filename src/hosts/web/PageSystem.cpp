/*
 * Answers the platform's questions about its surroundings by asking the page's system object, and
 * passes notices out the same way. The facts are read once, at construction, and kept; the other
 * calls go to the script or to Emscripten each time they are made.
 */
#include "hosts/web/PageSystem.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/heap.h>

namespace rampiro::web {

namespace {

SystemFacts readFacts(const Script& system) {
    // The page's platform name gets a fixed number behind it, so a platform of "WEB" gives the
    // version "WEB 1,0,0,0".
    SystemFacts facts{.playerType = "PlugIn",
                      .version = system["platform"].as<std::string>() + " 1,0,0,0",
                      .domain = system["domain"].as<std::string>(),
                      .moduleUrl = system["moduleUrl"].as<std::string>(),
                      .languages = emscripten::vecFromJSArray<std::string>(system["languages"])};
    // Each parameter arrives as an array of name and value. A name that comes twice keeps its last
    // value.
    for (const Script& pair : emscripten::vecFromJSArray<Script>(system["launchParameters"])) {
        facts.launchParameters[pair[0].as<std::string>()] = pair[1].as<std::string>();
    }
    return facts;
}

} // namespace

// Members are initialised in the order the class declares them, so `_system` is ready for
// `readFacts`. It has to read the member, because the parameter has been moved from.
PageSystem::PageSystem(Script system)
    : _system(std::move(system)), _facts(readFacts(_system)), _start(emscripten_get_now()) {}

double PageSystem::clock() const {
    return emscripten_get_now() - _start;
}

std::int64_t PageSystem::date() const {
    // Milliseconds since 1970 do not fit in 32 bits, so they are fetched as a double, which holds
    // them exactly.
    return static_cast<std::int64_t>(Script::global("Date").call<double>("now"));
}

std::int64_t PageSystem::localTimeOffset() const {
    return _system.call<int>("localTimeOffset");
}

std::size_t PageSystem::privateMemory() const {
    return emscripten_get_heap_size();
}

std::optional<std::string> PageSystem::callPage(std::string_view function) {
    // Only a string counts as an answer; null, undefined or a number gives nullopt.
    const auto result = _system.call<Script>("callPage", std::string(function));
    return result.isString() ? std::optional(result.as<std::string>()) : std::nullopt;
}

void PageSystem::trace(std::string_view line) {
    _system.call<void>("trace", std::string(line));
}

void PageSystem::report(std::string_view line) {
    _system.call<void>("report", std::string(line));
}

bool PageSystem::open(const std::string& url, const std::string& window) {
    return _system.call<bool>("open", url, window);
}

void PageSystem::setTextInput(const std::optional<TextInput>& field) {
    if (field) {
        const Rectangle& area = field->area;
        _system["keyboard"].call<void>("open", area.x, area.y, area.width, area.height, field->text,
                                       field->masked);
    } else {
        _system["keyboard"].call<void>("close");
    }
}

void PageSystem::setHandCursor(bool hand) {
    _system.call<void>("setHandCursor", hand);
}

} // namespace rampiro::web
