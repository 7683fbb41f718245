#pragma once

#include "hosts/headless/Exchange.hpp"

#include <deque>
#include <vector>

namespace rampiro::headless {

/// The network as a test writes it. A request that has been neither answered nor held when the host next runs
/// goes to the responders. If they leave it alone too, it fails, unless it names one of the game's files.
class ScriptedHttp : public Http {
public:
    using Responder = std::function<void(Exchange&)>;

    // Each is for the addresses that contain `urlPart`. The latest that fits is asked first.
    void respond(std::string urlPart, Responder responder);
    void reply(std::string urlPart, std::string body);
    void hold(std::string urlPart);

    /// Every request so far, the oldest first. They stay where they are for the host's whole life.
    std::deque<Exchange>& requests() { return _requests; }
    std::vector<Exchange*> requestsTo(std::string_view urlPart);

    /// Throws std::out_of_range when there is none.
    Exchange& last(std::string_view urlPart = {});

    void start(const HttpRequest& request, HttpHandlers handlers) override;

    /// Tells the game of every outcome that is settled.
    void deliver();

private:
    void askResponders(Exchange& exchange);

    std::deque<Exchange> _requests;
    std::vector<Exchange*> _open;
    std::deque<std::pair<std::string, Responder>> _responders;
};

} // namespace rampiro::headless
