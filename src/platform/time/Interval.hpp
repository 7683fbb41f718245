#pragma once

#include "platform/core/Tracked.hpp"
#include "platform/time/Scheduler.hpp"

#include <optional>

namespace rampiro {

/// Repeats a call every so many milliseconds until it is stopped or destroyed, which the call itself may do.
/// It keeps its rhythm without drift; beats missed during a stall are dropped.
class Interval : public Tracked {
public:
    /// Starts afresh when already running.
    void start(double period, std::function<void()> call);
    void stop();
    bool running() const { return _ticket.has_value(); }

private:
    void scheduleBeat(double moment);
    void beat(double moment);

    double _period = 0;
    std::function<void()> _call;
    std::optional<Scheduler::Ticket> _ticket;
};

} // namespace rampiro
