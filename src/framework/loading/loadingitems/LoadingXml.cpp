/*
 * Sends the item's request and turns the text reply into the one XML value that getContent() hands
 * out. The request's events drive it: start and progress go straight to the base item, while
 * completion parses the reply first. A reply that fails to parse ends on the same path as a failed
 * request.
 */
#include "framework/loading/loadingitems/LoadingXml.hpp"

#include "platform/core/Strings.hpp"
#include "platform/data/Json.hpp"

namespace rampiro {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

Xml readAsXmlContent(std::string_view reply) {
    if (reply.starts_with(BYTE_ORDER_MARK)) {
        reply.remove_prefix(BYTE_ORDER_MARK.size());
    }
    reply = trimmed(reply);
    // A "<" in a player's name or in a notice is no markup.
    if (reply.find('<') == std::string_view::npos || parseJson(reply)) {
        // An empty reply has no "<" either, so it becomes an empty text node and never reaches the
        // XML parser.
        return Xml::textNode(std::string(reply));
    }
    return Xml::parse(reply);
}

} // namespace

LoadingXml::LoadingXml(std::shared_ptr<ExternalRequest> request, std::string key)
    : LoadingItem(std::move(request), std::move(key)) {
    ExternalRequest& source = externalRequest();
    source.addEventListener(ExternalRequest::INIT, {this, &LoadingXml::initHandler});
    source.addEventListener(ExternalRequest::PROGRESS, {this, &LoadingXml::progressHandler});
    source.addEventListener(ExternalRequest::COMPLETE, {this, &LoadingXml::request_completeHandler});
    source.addEventListener(ExternalRequest::ERROR, {this, &LoadingXml::request_errorHandler});
}

void LoadingXml::request_completeHandler() {
    try {
        _reply = readAsXmlContent(externalRequest().reply());
    } catch (const XmlError&) {
        // The return below keeps a bad reply from being reported as an error and then as complete.
        request_errorHandler();
        return;
    }
    completeHandler();
}

void LoadingXml::request_errorHandler() {
    // Drops the reply of an earlier successful load, so that getContent() gives no stale XML after
    // a failure.
    _reply.reset();
    errorHandler();
}

} // namespace rampiro
