/*
 * Counts the interval's beats, announces each, and stops the interval once the repeat count is
 * reached.
 */
#include "platform/time/Timer.hpp"

namespace rampiro {

void Timer::start() {
    if (!running()) {
        _interval.start(_delay, [this] { step(); });
    }
}

void Timer::reset() {
    stop();
    _currentCount = 0;
}

void Timer::step() {
    const auto isComplete = [this] { return _repeatCount > 0 && _currentCount >= _repeatCount; };
    const WeakRef self(this);
    ++_currentCount;
    dispatchEvent(Event(TIMER));
    // A TIMER listener may have destroyed the timer, or reset it, which takes the count back to 0
    // and prevents completion.
    if (self && isComplete()) {
        stop();
        dispatchEvent(Event(TIMER_COMPLETE));
    }
}

} // namespace rampiro
