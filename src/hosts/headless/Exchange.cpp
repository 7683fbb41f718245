/*
 * Carries one request from its start to the single moment when the game hears the outcome.
 * reply(), fail() and hold() only note a state and a text through settle(); deliver() turns them
 * into calls of the handlers. A request that was neither replied to nor failed by then is served
 * from the game's files when its address has no scheme, and fails otherwise.
 */
#include "hosts/headless/Exchange.hpp"

#include "hosts/native/GameFiles.hpp"
#include "platform/core/Strings.hpp"

#include <utility>

namespace rampiro::headless {

namespace {

std::string unescape(std::string_view text) {
    constexpr int HEXADECIMAL = 16;
    std::string plain;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '%') {
            plain +=
                static_cast<char>(std::stoi(std::string(text.substr(index + 1, 2)), nullptr, HEXADECIMAL));
            // Steps over the two digits, while the loop steps over the sign: "a%20b" becomes "a
            // b".
            index += 2;
        } else {
            plain += text[index] == '+' ? ' ' : text[index];
        }
    }
    return plain;
}

} // namespace

Exchange::Exchange(const HttpRequest& request, HttpHandlers handlers)
    : HttpRequest(request), _handlers(std::move(handlers)) {
    // Splitting comes before decoding, so an escaped "%26" or "%3D" stays inside its name or
    // value.
    for (const std::string& pair : split(form.value_or(""), '&')) {
        if (const std::size_t equals = pair.find('='); equals != std::string::npos) {
            fields[unescape(pair.substr(0, equals))] = unescape(pair.substr(equals + 1));
        }
    }
}

void Exchange::reply(std::string body) {
    settle(State::Replied, std::move(body));
}

void Exchange::fail(std::string reason) {
    settle(State::Failed, std::move(reason));
}

void Exchange::hold() {
    settle(State::Held, {});
}

void Exchange::settle(State outcome, std::string text) {
    // Until deliver() runs, a later outcome replaces an earlier one, so hold() and then reply()
    // ends as Replied.
    if (!isOpen()) {
        throw std::logic_error("the request to " + url + " is over; hold() it to answer later");
    }
    _state = outcome;
    _text = std::move(text);
}

void Exchange::deliver() {
    // The state is Over before any handler runs, so a handler that tries to settle this exchange
    // again gets the std::logic_error.
    const State outcome = std::exchange(_state, State::Over);
    const HttpHandlers handlers = std::exchange(_handlers, {});
    if (outcome == State::Replied) {
        handlers.opened();
        handlers.progressed(_text.size(), _text.size());
        handlers.completed(std::move(_text));
    } else if (outcome == State::Failed) {
        handlers.failed(_text);
    } else if (schemeOf(url).empty()) {
        native::serveGameFile(*this, handlers);
    } else {
        handlers.failed("there is no network");
    }
}

} // namespace rampiro::headless
