/*
 * Builds the address of an HTTP request, sends it through a UrlLoader and passes the loader's
 * events on under its own types. The constructor settles the address and its pairs; send() has
 * urlRequest() resolve the tags and append the pairs, then starts a fresh loader. Completion and
 * failure both end in finish(), which drops the loader, announces the result and unhooks the
 * options' handler. The requests share one table of base URLs, read whenever an address is built.
 */
#include "framework/net/ExternalRequest.hpp"

#include "framework/net/DomainAnalyzer.hpp"
#include "framework/net/QueryStringUtil.hpp"
#include "framework/utils/Random.hpp"

#include <stdexcept>
#include <utility>

namespace rampiro {

namespace {

constexpr int LARGEST_CACHE_BUSTER = 10000;

// The constructor and dropEventHandler() walk the same list, so each type that is hooked up is
// also released.
constexpr std::string_view EVENT_TYPES[] = {ExternalRequest::INIT, ExternalRequest::PROGRESS,
                                            ExternalRequest::COMPLETE, ExternalRequest::ERROR};

Substitutes registeredBaseUrls;

} // namespace

ExternalRequest::ExternalRequest(RequestOptions options)
    : _url(std::move(options.url)), _variables{std::move(options.get), std::move(options.post)},
      _preventCaching(options.preventCaching), _indicatedExtension(std::move(options.indicatedExtension)),
      _eventHandler(std::move(options.eventHandler)) {
    if (_url.empty()) {
        throw std::invalid_argument("[ExternalRequest] url not specified");
    }
    // An address that names its server is whole already: anything in front of it would only break it.
    if (autoAddBaseUrl && !isWebUrl(_url)) {
        // The tag needs an entry to be replaced by; try_emplace() leaves an address already
        // registered as "base" alone.
        registeredBaseUrls.try_emplace("base", "");
        _url = "{base}" + _url;
    }
    // The address's own pairs join the list ahead of the given ones, or getUrl() would append a
    // second "?": "page?a=1" with b=2 becomes "page" and "?a=1&b=2".
    if (!_variables.get.empty()) {
        const SplitUrl parts = URLUtil::splitUrl(_url);
        _url = parts.base;
        _variables.get.insert(_variables.get.begin(), parts.pairs.begin(), parts.pairs.end());
    }
    if (_eventHandler) {
        for (const std::string_view type : EVENT_TYPES) {
            addEventListener(type, _eventHandler);
        }
    }
    // Sending comes last because a failed start announces ERROR within this call, and the handler
    // must be listening by then.
    if (options.send) {
        send();
    }
}

void ExternalRequest::addBaseUrl(const std::string& name, std::string address) {
    registeredBaseUrls[name] = std::move(address);
}

const Substitutes* ExternalRequest::baseUrls() {
    return registeredBaseUrls.empty() ? nullptr : &registeredBaseUrls;
}

std::optional<std::string> ExternalRequest::getExtension(std::string_view address) {
    if (address.empty()) {
        return std::nullopt;
    }
    // A slash behind the last dot means that the dot belongs to a folder: "v1.2/readme" has an
    // empty extension, "v1.2/readme.txt" has "txt".
    const std::size_t last = address.find_last_of("./");
    const bool hasOne = last != std::string_view::npos && address[last] == '.';
    return std::string(hasOne ? address.substr(last + 1) : "");
}

std::optional<std::string> ExternalRequest::getExtension(const ExternalRequest& request) {
    return request._indicatedExtension.empty() ? getExtension(request._url) : request._indicatedExtension;
}

std::string ExternalRequest::getGetString(const GetPairs& pairs) {
    return QueryStringUtil::createQueryString(pairs, true);
}

std::string ExternalRequest::replaceBaseUrl() const {
    return StringUtil::substituteSpecialString(_url, baseUrls(), baseUrlOpenTag, baseUrlCloseTag);
}

UrlRequest ExternalRequest::urlRequest() const {
    std::string address = getUrl();
    if (_preventCaching && DomainAnalyzer::isWebServer()) {
        // The random pair opens a query or extends one: "page?preventCaching=42", but
        // "page?a=1&preventCaching=42".
        address += address.find('?') == std::string::npos ? '?' : '&';
        address += "preventCaching=" + std::to_string(Random::extractInteger(0, LARGEST_CACHE_BUSTER));
    }
    return {address, _variables.post};
}

void ExternalRequest::send() {
    _reply.clear();
    _urlLoader = std::make_unique<UrlLoader>();
    _urlLoader->addEventListener(TransferEvent::OPEN, {this, &ExternalRequest::urlLoader_openHandler});
    _urlLoader->addEventListener(TransferEvent::PROGRESS,
                                 {this, &ExternalRequest::urlLoader_progressHandler});
    _urlLoader->addEventListener(TransferEvent::COMPLETE,
                                 {this, &ExternalRequest::urlLoader_completeHandler});
    _urlLoader->addEventListener(TransferEvent::IO_ERROR, {this, &ExternalRequest::urlLoader_errorHandler});
    _urlLoader->addEventListener(TransferEvent::SECURITY_ERROR,
                                 {this, &ExternalRequest::urlLoader_errorHandler});
    // The address is built inside the try too, so a std::runtime_error from either step becomes
    // ERROR.
    try {
        _urlLoader->load(urlRequest());
    } catch (const std::runtime_error&) {
        finish(ERROR);
    }
}

void ExternalRequest::clear() {
    _urlLoader.reset();
    _reply.clear();
    dropEventHandler();
    _url.clear();
    _variables = {};
    _preventCaching = false;
    _indicatedExtension.clear();
}

void ExternalRequest::urlLoader_openHandler() {
    dispatchEvent(Event(INIT));
}

void ExternalRequest::urlLoader_progressHandler(const TransferEvent& event) {
    dispatchEvent(TransferEvent(PROGRESS, event.bytesLoaded, event.bytesTotal));
}

void ExternalRequest::urlLoader_completeHandler() {
    // The data must be taken before finish() destroys the loader.
    _reply = _urlLoader->takeData();
    finish(COMPLETE);
}

void ExternalRequest::urlLoader_errorHandler() {
    finish(ERROR);
}

void ExternalRequest::finish(std::string_view type) {
    // The loader goes first, so that a listener calling send() keeps its new one. A listener may
    // also destroy this request, hence the weak reference before members are touched again.
    _urlLoader.reset();
    const WeakRef<ExternalRequest> self(this);
    dispatchEvent(Event(type));
    if (self) {
        dropEventHandler();
    }
}

void ExternalRequest::dropEventHandler() {
    const Listener handler = std::exchange(_eventHandler, {});
    for (const std::string_view type : EVENT_TYPES) {
        removeEventListener(type, handler);
    }
}

} // namespace rampiro
