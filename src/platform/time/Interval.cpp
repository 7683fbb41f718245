/*
 * Keeps one call waiting in the scheduler and books the next beat before making the call, so that
 * the call can stop or restart the interval.
 */
#include "platform/time/Interval.hpp"

#include "platform/core/Runtime.hpp"

#include <algorithm>

namespace rampiro {

void Interval::start(double period, std::function<void()> call) {
    // With a period of 0 each beat would be due again at once, and Scheduler::runUntil() would not
    // return.
    constexpr double SHORTEST_PERIOD = 1;
    stop();
    _period = std::max(SHORTEST_PERIOD, period);
    _call = std::move(call);
    scheduleBeat(Runtime::current().now() + _period);
}

void Interval::stop() {
    if (_ticket && Runtime::exists()) {
        Runtime::current().scheduler().cancel(*_ticket);
    }
    _ticket.reset();
}

void Interval::scheduleBeat(double moment) {
    _ticket = Runtime::current().scheduler().schedule(moment, [self = WeakRef(this), moment] {
        if (self) {
            self->beat(moment);
        }
    });
}

void Interval::beat(double moment) {
    const double now = Runtime::current().now();
    // With a period of 100, the beat of 1000 is followed by 1100 if it comes at 1030, but by 1350
    // if it comes at 1250.
    scheduleBeat((moment + _period > now ? moment : now) + _period);
    // A copy, since the call may restart or destroy this interval.
    const std::function<void()> call = _call;
    call();
}

} // namespace rampiro
