#pragma once

#include "platform/host/Http.hpp"
#include "platform/net/Url.hpp"

namespace rampiro::headless {

/// One request to ScriptedHttp, and what a test makes of it. The game hears the outcome when the host next
/// runs, never from inside these calls.
class Exchange : public HttpRequest {
public:
    Exchange(const HttpRequest& request, HttpHandlers handlers);

    /// The fields of a POST, decoded.
    FormVariables fields;

    void reply(std::string body);
    void fail(std::string reason = "the server does not answer");

    /// Leaves the request open for a later reply() or fail().
    void hold();

    /// Whether the game has yet to hear the outcome.
    bool isOpen() const { return _state != State::Over; }

private:
    friend class ScriptedHttp;

    enum class State { New, Held, Replied, Failed, Over };

    void settle(State outcome, std::string text);
    void deliver();

    HttpHandlers _handlers;
    State _state = State::New;
    std::string _text; ///< the body, or the reason of the failure
};

} // namespace rampiro::headless
