#include "hosts/desktop/DesktopHost.hpp"

#include "hosts/desktop/BackgroundStorage.hpp"
#include "hosts/desktop/DesktopSystem.hpp"
#include "hosts/desktop/Environment.hpp"
#include "hosts/desktop/EventRouter.hpp"
#include "hosts/desktop/SdlAudio.hpp"
#include "hosts/native/CurlHttp.hpp"
#include "hosts/native/FileStorage.hpp"
#include "hosts/native/GameFiles.hpp"
#include "hosts/native/Md5Digest.hpp"
#include "hosts/native/PugiXmlReader.hpp"
#include "platform/core/Trace.hpp"

#include <malloc.h>

namespace rampiro::desktop {

namespace {

/// The longest sleep while a transfer is under way, in milliseconds.
constexpr double TRANSFER_POLL_PERIOD = 4;

/// A block of this many bytes goes back to the system when it is freed. Left to itself, the allocator comes
/// to keep even whole track pictures in its heap, where their gaps add up to more than the game needs.
constexpr int LARGE_BLOCK = 128 << 10;

SystemFacts factsOf(const DesktopOptions& options) {
    SystemFacts facts = native::programFacts();
    facts.languages = preferredLanguages();
    facts.launchParameters = options.launchParameters;
    return facts;
}

} // namespace

struct DesktopHost::Machine {
    explicit Machine(const DesktopOptions& options)
        : window(options.title, options.fullscreen, options.stageSize, fonts),
          system(factsOf(options), window, options.verbose),
          disk(options.dataFolder, [this](const std::string& line) { system.report(line); }),
          missingIcon(options.icon) {}

    void takeOnIcon() {
        if (const auto file = runtime.library().pictureFile(missingIcon)) {
            window.setIcon(*file);
            missingIcon.clear();
        }
    }

    native::TtfFonts fonts;
    Window window;
    DesktopSystem system;
    native::FileStorage disk;
    std::string missingIcon;
    BackgroundStorage storage{disk};
    SdlAudio audio{system};
    native::EncodedPictures pictures;
    native::CurlHttp http;
    native::PugiXmlReader xml;
    native::Md5Digest digest;
    Runtime runtime{{system, fonts, pictures, audio, http, storage, xml, digest}, window.stageSize()};
    EventRouter events{window, runtime};
};

DesktopHost::DesktopHost(const DesktopOptions& options) : _machine(std::make_unique<Machine>(options)) {
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
}

DesktopHost::~DesktopHost() = default;

Runtime& DesktopHost::runtime() {
    return _machine->runtime;
}

void DesktopHost::launch(const std::string& modulePath) {
    _machine->system.setModuleUrl("file://" + (native::gameFolder() / modulePath).string());
    try {
        runtime().launch(native::readGameFile(modulePath));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("Cannot load " + modulePath + ": " + error.what());
    }
}

int DesktopHost::run() {
    while (!_machine->system.exitCode()) {
        wait();
        work();
    }
    return *_machine->system.exitCode();
}

void DesktopHost::wait() {
    const double untilDeadline = runtime().nextDeadline() - runtime().now();
    const double sleep =
        _machine->http.isBusy() ? std::min(untilDeadline, TRANSFER_POLL_PERIOD) : untilDeadline;
    if (sleep > 0) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(sleep)));
    }
}

void DesktopHost::skipWait() {
    _machine->system.skip(std::max(0.0, runtime().nextDeadline() - runtime().now()));
}

void DesktopHost::work() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        guarded([&] { _machine->events.route(event); });
    }
    _machine->http.poll();
    _machine->takeOnIcon();
    const long frame = runtime().frameCount();
    runtime().update();
    // Drawing waits for the screen, so between frames it could make the next one late.
    if (runtime().frameCount() != frame) {
        _machine->window.show(runtime().stage());
    }
}

} // namespace rampiro::desktop
