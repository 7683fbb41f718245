#include "com/project/Game.hpp"
#include "hosts/web/WebHost.hpp"

#include <emscripten/bind.h>

namespace rampiro::web {

namespace {

/// Answers the host, which lasts as long as the page; or null, having reported why the game cannot start.
std::unique_ptr<WebHost> startGame(const Script& page, Size screen, bool onPhone,
                                   const Script& loaderModule) {
    const GameOptions options{.edition = onPhone ? Edition::WebPhone : Edition::WebTablet,
                              .serverUrl = Script::global("location")["origin"].as<std::string>()};
    auto host = std::make_unique<WebHost>(page, stageSizeFor(options.edition, screen));
    try {
        installGame(host->runtime(), options);
        host->runtime().launch(bytesOf(loaderModule));
    } catch (const std::exception& error) {
        host->runtime().host().system.report(std::string("Cannot start the game: ") + error.what());
        return nullptr;
    }
    return host;
}

} // namespace

EMSCRIPTEN_BINDINGS(game) {
    emscripten::function("startGame", &startGame);
}

} // namespace rampiro::web
