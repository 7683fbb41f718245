#pragma once

#include "hosts/headless/DrivenHost.hpp"
#include "hosts/headless/HeadlessSystem.hpp"
#include "hosts/headless/MemoryStorage.hpp"
#include "hosts/headless/RecordedAudio.hpp"
#include "hosts/headless/ScriptedHttp.hpp"

namespace rampiro::headless {

struct HeadlessOptions {
    Size stageSize{1280, 800};
    double density = 1; ///< pixels of a frame to a stage unit
    SystemFacts facts = native::programFacts();
    std::string dataFolder; ///< keeps the stores as files there, instead of in stores()
    bool realHttp = false;  ///< makes real transfers, instead of those of http()
};

/// A host without a window, for tests and tools. It owns the runtime. Its clock moves only when told to, and
/// then straight from one deadline to the next, so a whole race takes milliseconds. Text is really measured,
/// but nothing is drawn until a pixel is asked for.
class HeadlessHost : public DrivenHost {
public:
    explicit HeadlessHost(HeadlessOptions options = {});
    ~HeadlessHost() override;

    Runtime& runtime() override { return *_runtime; }
    void launch(const std::string& modulePath) override;
    bool runUntil(const Condition& condition, double limitMilliseconds = 10'000) override;
    bool waitUntil(const Condition& condition, double limitMilliseconds = 10'000) override;

    HeadlessSystem& system() { return _system; }
    RecordedAudio& audio() { return _audio; }
    ScriptedHttp& http() { return _http; }
    MemoryStorage& stores() { return _stores; }

    /// Adds a module's assets to the library without building its root.
    void loadLibrary(const std::string& modulePath = "assets/modules/main.rmod");

    /// Draws the stage, if it has changed.
    void render();
    Color pixelAt(Point stagePoint);
    void saveFrame(const std::string& pngPath);

private:
    struct Machine;

    void deliverReplies();

    HeadlessSystem _system;
    RecordedAudio _audio;
    ScriptedHttp _http;
    MemoryStorage _stores;
    std::unique_ptr<Machine> _machine;
    std::unique_ptr<Runtime> _runtime;
};

} // namespace rampiro::headless
