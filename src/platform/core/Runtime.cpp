/*
 * Drives the game in time for the host that owns it. The host calls `update` and asks
 * `nextDeadline` when to come back; an update runs the scheduler up to the present and then at
 * most one frame. A frame advances the tweens before it calls the receivers, and clears up after
 * them. One runtime may run at a time, and other code reaches it through `current`.
 */
#include "platform/core/Runtime.hpp"

#include <algorithm>
#include <random>

namespace rampiro {

namespace {

constexpr double FRAME_PERIOD = 1000.0 / Runtime::FRAME_RATE;

Runtime* running = nullptr;

std::function<double()> unseededRandomSource() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    // The shift keeps the top 53 of the 64 bits, as many as a double holds exactly, and the factor
    // scales them into the range from 0 up to but not including 1.
    return
        [engine = std::mt19937_64(seed)]() mutable { return static_cast<double>(engine() >> 11U) * 0x1p-53; };
}

} // namespace

Runtime::Runtime(const Host& host, Size stageSize)
    : _host(host), _stage(std::make_shared<Stage>(stageSize)), _input(*_stage),
      _random(unseededRandomSource()), _frameDeadline(now() + FRAME_PERIOD) {
    // A constructor that throws runs no destructor, so a refused second runtime leaves `running`
    // pointing at the first.
    if (running != nullptr) {
        throw std::logic_error("[Runtime] another runtime is running");
    }
    running = this;
}

Runtime::~Runtime() {
    // The tree goes first, while its objects can still reach the platform.
    while (_stage->numChildren() > 0) {
        _stage->removeChildAt(0);
    }
    running = nullptr;
}

bool Runtime::exists() {
    return running != nullptr;
}

Runtime& Runtime::current() {
    if (running == nullptr) {
        throw std::logic_error("[Runtime] no host has started a runtime");
    }
    return *running;
}

void Runtime::launch(std::string moduleFile) {
    const Module module(std::move(moduleFile));
    const SystemFacts& facts = _host.system.facts();
    const auto size = static_cast<double>(module.size());
    auto info = std::make_shared<LoaderInfo>(LoaderInfo{facts.moduleUrl, facts.launchParameters, size, size});
    _stage->addChild(_library.start(module, {.parent = _stage.get(), .loaderInfo = std::move(info)}));
}

void Runtime::update() {
    const double time = now();
    _scheduler.runUntil(time);
    if (time >= _frameDeadline) {
        // A frame late by less than a period keeps the old beat, so small delays do not add up; a
        // later one starts a new beat instead of making up for lost frames. With a period of 40
        // and a deadline of 100, an update at 110 sets the next to 140, and one at 150 sets it to
        // 190.
        const bool tooLate = time - _frameDeadline >= FRAME_PERIOD;
        _frameDeadline = (tooLate ? time : _frameDeadline) + FRAME_PERIOD;
        runFrame();
    }
}

double Runtime::nextDeadline() const {
    return std::min(_frameDeadline, _scheduler.nextMoment());
}

void Runtime::addFrameReceiver(DisplayObject& object) {
    _frameReceivers.emplace_back(&object);
}

void Runtime::runFrame() {
    ++_frameCount;
    _tweens.advance(now());
    // By index, and only up to the present end: a frame's listeners may add receivers.
    for (std::size_t index = 0, count = _frameReceivers.size(); index < count; ++index) {
        if (DisplayObject* receiver = _frameReceivers[index].get()) {
            receiver->enterFrame();
        }
    }
    // Entries whose object has gone are erased only after the loop, so that no index shifts while
    // it runs.
    std::erase_if(_frameReceivers, [](const auto& receiver) { return !receiver; });
    // A field that is no longer showing loses the focus at the end of the frame.
    if (const TextField* focus = _stage->focus(); focus != nullptr && !focus->isShowing()) {
        _stage->setFocus(nullptr);
    }
}

} // namespace rampiro
