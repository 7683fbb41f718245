/*
 * Runs the game on a clock that moves only from deadline to deadline. runUntil() does the work: it
 * delivers replies, sets the clock to the runtime's next deadline and updates, until the condition
 * holds or the limit comes. waitUntil() repeats it in small steps so that real transfers get real
 * time. The constructor chooses between real and scripted services and hands them to the runtime
 * in one Host.
 */
#include "hosts/headless/HeadlessHost.hpp"

#include "hosts/headless/FrameBuffer.hpp"
#include "hosts/native/CurlHttp.hpp"
#include "hosts/native/FileStorage.hpp"
#include "hosts/native/GameFiles.hpp"
#include "hosts/native/Md5Digest.hpp"
#include "hosts/native/PugiXmlReader.hpp"

#include <thread>

namespace rampiro::headless {

/// The services that are real.
struct HeadlessHost::Machine {
    native::TtfFonts fonts;
    native::EncodedPictures pictures;
    native::PugiXmlReader xml;
    native::Md5Digest digest;
    native::CurlHttp http;
    std::optional<native::FileStorage> files;
    // Keeps a reference to the fonts, so it stands after them and is destroyed first.
    std::optional<FrameBuffer> frame;
};

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : _system(std::move(options.facts)), _audio(_system), _machine(std::make_unique<Machine>()) {
    _machine->frame.emplace(_machine->fonts, options.density);
    if (!options.dataFolder.empty()) {
        _machine->files.emplace(options.dataFolder,
                                [this](const std::string& line) { _system.report(line); });
    }
    // The casts to the interface let two unrelated classes stand in one conditional.
    const Host host{.system = _system,
                    .fonts = _machine->fonts,
                    .pictures = _machine->pictures,
                    .audio = _audio,
                    .http = options.realHttp ? static_cast<Http&>(_machine->http) : _http,
                    .storage = _machine->files ? static_cast<Storage&>(*_machine->files) : _stores,
                    .xml = _machine->xml,
                    .digest = _machine->digest};
    _runtime = std::make_unique<Runtime>(host, options.stageSize);
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::launch(const std::string& modulePath) {
    // An address that the options' facts already give is kept.
    if (_system.facts().moduleUrl.empty()) {
        _system.setModuleUrl("file://" + (native::gameFolder() / modulePath).string());
    }
    _runtime->launch(native::readGameFile(modulePath));
}

void HeadlessHost::loadLibrary(const std::string& modulePath) {
    library().add(Module(native::readGameFile(modulePath)));
}

bool HeadlessHost::runUntil(const Condition& condition, double limitMilliseconds) {
    const double limit = _system.clock() + limitMilliseconds;
    while (!condition()) {
        deliverReplies();
        // A reply may have fulfilled the condition, and then the clock must stay where it is.
        if (condition()) {
            break;
        }
        // A deadline exactly at the limit is still run. Beyond it the clock goes to the limit
        // without an update, so advance(100) moves the time by 100 even when the next deadline is
        // 130 away.
        if (_runtime->nextDeadline() > limit) {
            _system.setClock(limit);
            return condition();
        }
        // A deadline that has already passed leaves the clock alone, since setClock() does not
        // turn it back.
        _system.setClock(_runtime->nextDeadline());
        _runtime->update();
    }
    return true;
}

bool HeadlessHost::waitUntil(const Condition& condition, double limitMilliseconds) {
    constexpr std::chrono::milliseconds STEP{1};
    const double limit = _system.clock() + limitMilliseconds;
    // Each round that fails has moved the clock on by one millisecond, which is what brings the
    // limit nearer.
    while (!runUntil(condition, STEP.count())) {
        if (_system.clock() >= limit) {
            return false;
        }
        // Sleeping as long as the clock has just moved keeps it from outrunning the transfer.
        // Otherwise the rounds follow one another at full speed.
        if (_machine->http.isBusy()) {
            std::this_thread::sleep_for(STEP);
        }
    }
    return true;
}

void HeadlessHost::render() {
    _machine->frame->render(stage());
}

Color HeadlessHost::pixelAt(Point stagePoint) {
    render();
    return _machine->frame->pixelAt(stagePoint);
}

void HeadlessHost::saveFrame(const std::string& pngPath) {
    render();
    _machine->frame->save(pngPath);
}

void HeadlessHost::deliverReplies() {
    // Both are asked, whichever of them the runtime was given.
    _http.deliver();
    _machine->http.poll();
}

} // namespace rampiro::headless
