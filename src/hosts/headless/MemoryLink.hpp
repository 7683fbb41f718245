#pragma once

#include "platform/core/Runtime.hpp"
#include "platform/host/PeerLink.hpp"

#include <deque>

namespace rampiro::headless {

/// One end of a line between two channels in one process, on the runtime's clock.
class MemoryLink : public PeerLink {
public:
    /// The end that this is called on is the inviter's.
    void invite(MemoryLink& other) {
        _isInviter = true;
        _other = &other;
        other._other = this;
        post({Arrival::Kind::Opened});
        other.post({Arrival::Kind::Opened});
    }

    void hangUp(Arrival::Kind how = Arrival::Kind::Closed) {
        post({how});
        _other = nullptr;
    }

    bool isInviter() const override { return _isInviter; }
    void send(const std::string& message) override { post({Arrival::Kind::Message, message}); }

    std::optional<Arrival> receive() override {
        if (_arrivals.empty() || _arrivals.front().first > Runtime::current().now()) {
            return std::nullopt;
        }
        Arrival arrival = std::move(_arrivals.front().second);
        _arrivals.pop_front();
        return arrival;
    }

    /// Of what this end sends from now on, in milliseconds.
    double latency = 0;

private:
    void post(Arrival arrival) {
        if (_other) {
            _other->_arrivals.emplace_back(Runtime::current().now() + latency, std::move(arrival));
        }
    }

    bool _isInviter = false;
    WeakRef<MemoryLink> _other;
    std::deque<std::pair<double, Arrival>> _arrivals;
};

} // namespace rampiro::headless
