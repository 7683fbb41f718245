#pragma once

#include "platform/events/EventDispatcher.hpp"
#include "platform/time/Interval.hpp"

namespace rampiro {

/// Announces TIMER every `delay` milliseconds, and after `repeatCount` of them stops and announces
/// TIMER_COMPLETE. With a repeat count of 0 it never completes.
class Timer : public EventDispatcher {
public:
    static constexpr std::string_view TIMER = "timer";
    static constexpr std::string_view TIMER_COMPLETE = "timerComplete";

    explicit Timer(double delay, int repeatCount = 0) : _delay(delay), _repeatCount(repeatCount) {}

    /// The next step is a whole delay away; the steps already counted stay. Nothing when running.
    void start();
    void stop() { _interval.stop(); }

    /// Stops, and forgets the steps counted.
    void reset();

    bool running() const { return _interval.running(); }
    int currentCount() const { return _currentCount; }
    int repeatCount() const { return _repeatCount; }

private:
    void step();

    double _delay;
    int _repeatCount;
    int _currentCount = 0;
    Interval _interval;
};

} // namespace rampiro
