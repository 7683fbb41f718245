#pragma once

#include "hosts/headless/HeadlessSystem.hpp"
#include "hosts/headless/MemoryStorage.hpp"
#include "hosts/headless/RecordedAudio.hpp"
#include "hosts/headless/ScriptedHttp.hpp"
#include "platform/core/Runtime.hpp"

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
class HeadlessHost {
public:
    using Condition = std::function<bool()>;

    explicit HeadlessHost(HeadlessOptions options = {});
    ~HeadlessHost();

    Runtime& runtime() { return *_runtime; }
    Stage& stage() { return _runtime->stage(); }
    Input& input() { return _runtime->input(); }
    Library& library() { return _runtime->library(); }

    HeadlessSystem& system() { return _system; }
    RecordedAudio& audio() { return _audio; }
    ScriptedHttp& http() { return _http; }
    MemoryStorage& stores() { return _stores; }

    /// Builds the root of one of the game's modules on the stage.
    void launch(const std::string& modulePath);

    /// Adds a module's assets to the library without building its root.
    void loadLibrary(const std::string& modulePath = "assets/modules/main.rmod");

    /// Replies that are ready arrive first, so advance(0) delivers them and does no more.
    void advance(double milliseconds);
    void runFrames(long count);

    /// Stops at the first deadline after which the condition holds. False when the limit comes first.
    bool runUntil(const Condition& condition, double limitMilliseconds = 10'000);

    /// Like runUntil(), with the clock held to the pace of the real one while a real transfer is under way.
    bool waitUntil(const Condition& condition, double limitMilliseconds = 10'000);

    /// One finger down and up again, with no time between.
    void tap(Point point);

    /// Taps the middle of an object, whatever covers it. Throws std::logic_error when it is not showing.
    void tap(DisplayObject& object);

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
