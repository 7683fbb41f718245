#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace rampiro {

/// The calls that wait for a moment on the runtime's clock, in milliseconds. Interval and Timer stand on it.
class Scheduler {
public:
    /// Orders calls by their moment, then by when they were asked for.
    using Ticket = std::pair<double, std::uint64_t>;

    Ticket schedule(double moment, std::function<void()> call);
    void cancel(const Ticket& ticket) { _calls.erase(ticket); }

    void runUntil(double now);

    /// Infinite when nothing waits.
    double nextMoment() const;

private:
    std::map<Ticket, std::function<void()>> _calls;
    std::uint64_t _issued = 0;
};

} // namespace rampiro
