/*
 * Collects the game's requests and settles them when the host runs. start() stores an Exchange and
 * lists it as open; deliver() shows each open one that is still New to the responders, then
 * delivers it, or keeps it open if it is held. respond(), reply() and hold() all add to one list
 * of responders, which is searched from its end.
 */
#include "hosts/headless/ScriptedHttp.hpp"

#include "platform/core/Trace.hpp"

#include <utility>

namespace rampiro::headless {

void ScriptedHttp::respond(std::string urlPart, Responder responder) {
    _responders.emplace_back(std::move(urlPart), std::move(responder));
}

void ScriptedHttp::reply(std::string urlPart, std::string body) {
    respond(std::move(urlPart), [body = std::move(body)](Exchange& exchange) { exchange.reply(body); });
}

void ScriptedHttp::hold(std::string urlPart) {
    respond(std::move(urlPart), &Exchange::hold);
}

std::vector<Exchange*> ScriptedHttp::requestsTo(std::string_view urlPart) {
    std::vector<Exchange*> found;
    for (Exchange& exchange : _requests) {
        if (exchange.url.find(urlPart) != std::string::npos) {
            found.push_back(&exchange);
        }
    }
    return found;
}

// The empty part is found in every address, so last() without an argument gives the newest request
// of all.
Exchange& ScriptedHttp::last(std::string_view urlPart) {
    const std::vector<Exchange*> found = requestsTo(urlPart);
    if (found.empty()) {
        throw std::out_of_range("nothing was asked of \"" + std::string(urlPart) + "\"");
    }
    return *found.back();
}

void ScriptedHttp::start(const HttpRequest& request, HttpHandlers handlers) {
    // A deque that grows at its end moves no element, so the pointers to earlier exchanges stay
    // good.
    _open.push_back(&_requests.emplace_back(request, std::move(handlers)));
}

void ScriptedHttp::deliver() {
    // The list is taken out first: a request that a handler starts joins the fresh one and waits
    // for the next deliver().
    for (Exchange* exchange : std::exchange(_open, {})) {
        askResponders(*exchange);
        if (exchange->_state == Exchange::State::Held) {
            _open.push_back(exchange);
        } else {
            guarded([&] { exchange->deliver(); });
        }
    }
}

void ScriptedHttp::askResponders(Exchange& exchange) {
    // A responder that settles nothing leaves the state New, and the next older one that fits is
    // asked.
    for (std::size_t index = _responders.size(); index > 0 && exchange._state == Exchange::State::New;
         --index) {
        const auto& [urlPart, responder] = _responders[index - 1];
        if (exchange.url.find(urlPart) != std::string::npos) {
            responder(exchange);
        }
    }
}

} // namespace rampiro::headless
