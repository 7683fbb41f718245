#pragma once

#include "platform/display/Stage.hpp"
#include "platform/host/Host.hpp"
#include "platform/input/Input.hpp"
#include "platform/library/Library.hpp"
#include "platform/time/Scheduler.hpp"
#include "platform/time/Tweens.hpp"

#include <functional>

namespace rampiro {

/// The running platform: one stage, one library and one clock, over the services of a host. A host makes
/// one, launches a module in it and then calls update() whenever something may have happened.
class Runtime {
public:
    static constexpr int FRAME_RATE = 35;

    /// Only one exists at a time. What the host lends it must outlive it.
    Runtime(const Host& host, Size stageSize);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static bool exists();
    static Runtime& current();

    const Host& host() const { return _host; }
    Stage& stage() { return *_stage; }
    Input& input() { return _input; }
    Library& library() { return _library; }
    Scheduler& scheduler() { return _scheduler; }
    TweenList& tweens() { return _tweens; }

    /// Milliseconds since the host started.
    double now() const { return _host.system.clock(); }

    /// A real in [0, 1).
    double random() { return _random(); }
    void setRandomSource(std::function<double()> source) { _random = std::move(source); }

    /// Builds the root of the outermost module on the stage. Throws DamagedModule.
    void launch(std::string moduleFile);

    /// Runs the timers that are due, then the frame if that is due. Frames keep to their deadlines without
    /// drift, and one that comes a whole frame late is not made up for.
    void update();

    /// When update() next has something to do, on the clock of now().
    double nextDeadline() const;

    /// The frames run so far.
    long frameCount() const { return _frameCount; }

    /// From now on the object is told of every frame, on the stage or off it.
    void addFrameReceiver(DisplayObject& object);

private:
    void runFrame();

    Host _host;
    Library _library;
    Scheduler _scheduler;
    TweenList _tweens;
    std::shared_ptr<Stage> _stage;
    Input _input;
    std::function<double()> _random;
    std::vector<WeakRef<DisplayObject>> _frameReceivers;
    double _frameDeadline;
    long _frameCount = 0;
};

} // namespace rampiro
