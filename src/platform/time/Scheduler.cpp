/*
 * Runs due calls from the front of a sorted map, whose tickets differ by a running number even
 * when their moments are equal.
 */
#include "platform/time/Scheduler.hpp"

#include "platform/core/Trace.hpp"

#include <limits>

namespace rampiro {

Scheduler::Ticket Scheduler::schedule(double moment, std::function<void()> call) {
    const Ticket ticket{moment, ++_issued};
    _calls.emplace(ticket, std::move(call));
    return ticket;
}

void Scheduler::runUntil(double now) {
    while (nextMoment() <= now) {
        // Taken out before it runs, so the call may schedule others; those already due run in this
        // same loop.
        guarded(_calls.extract(_calls.begin()).mapped());
    }
}

double Scheduler::nextMoment() const {
    return _calls.empty() ? std::numeric_limits<double>::infinity() : _calls.begin()->first.first;
}

} // namespace rampiro
