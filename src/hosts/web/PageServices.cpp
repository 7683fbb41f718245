/*
 * Carries sound, transfers, storage, XML parsing and hashing over to the page's script object, and
 * turns its answers back into the platform's types. Most calls go straight across. A transfer
 * instead leaves a callback behind, through which the page reports its news, and parsed XML is
 * walked node by node into an Xml tree.
 */
#include "hosts/web/PageServices.hpp"

#include "platform/core/Strings.hpp"

namespace rampiro::web {

namespace {

class PageChannel : public SoundChannel {
public:
    explicit PageChannel(Script channel) : _channel(std::move(channel)) {}

    void stop() override { _channel.call<void>("stop"); }
    void setVolume(double volume) override { _channel.call<void>("setVolume", volume); }

private:
    Script _channel;
};

// News of any kind not named here counts as a failure and must bring a reason.
void tell(const HttpHandlers& handlers, const Script& news) {
    const auto kind = news["kind"].as<std::string>();
    if (kind == "opened") {
        handlers.opened();
    } else if (kind == "progressed") {
        handlers.progressed(news["loaded"].as<std::size_t>(), news["total"].as<std::size_t>());
    } else if (kind == "completed") {
        handlers.completed(bytesOf(news["body"]));
    } else {
        handlers.failed(news["reason"].as<std::string>());
    }
}

std::optional<Xml> convert(const Script& element, int depth) {
    // These are the node type numbers of the DOM standard.
    constexpr int ELEMENT_NODE = 1;
    constexpr int TEXT_NODE = 3;
    constexpr int CDATA_NODE = 4;
    // As in the native reader, one element too deep refuses the whole document.
    if (depth > Xml::MAX_DEPTH) {
        return std::nullopt;
    }
    Xml xml{.name = element["nodeName"].as<std::string>()};
    for (const Script& attribute : emscripten::vecFromJSArray<Script>(element["attributes"])) {
        xml.attributes.emplace_back(attribute["name"].as<std::string>(),
                                    attribute["value"].as<std::string>());
    }
    // Follows the sibling links up to the null after the last child. Comments and other kinds of
    // node fall through both branches and are left out.
    for (Script node = element["firstChild"]; !node.isNull(); node = node["nextSibling"]) {
        const int type = node["nodeType"].as<int>();
        if (type == ELEMENT_NODE) {
            std::optional<Xml> child = convert(node, depth + 1);
            if (!child) {
                return std::nullopt;
            }
            xml.nodes.push_back(std::move(*child));
        } else if (type == TEXT_NODE || type == CDATA_NODE) {
            if (auto text = node["data"].as<std::string>(); !trimmed(text).empty()) {
                xml.nodes.push_back(Xml::textNode(std::move(text)));
            }
        }
    }
    return xml;
}

} // namespace

void PageServices::prepare(const std::string& name, const SharedBytes& encoded) {
    _page["audio"].call<void>("prepare", name, viewOf(encoded.bytes));
}

std::shared_ptr<SoundChannel> PageServices::play(const std::string& name, const SharedBytes& encoded,
                                                 const Playback& playback) {
    return std::make_shared<PageChannel>(_page["audio"].call<Script>(
        "play", name, viewOf(encoded.bytes), playback.offset, playback.loops, playback.volume));
}

void PageServices::start(const HttpRequest& request, HttpHandlers handlers) {
    Script order = Script::object();
    order.set("url", request.url);
    // Null tells the page that there is no form, as distinct from an empty one.
    order.set("form", request.form ? Script(*request.form) : Script::null());
    order.set("ownOriginOnly", request.purpose == HttpRequest::Purpose::Module);
    order.set("largestReply", request.largestReply());
    order.set("stallSeconds", HttpRequest::STALL_SECONDS);
    // The callback owns the handlers, since they are needed for several pieces of news after this
    // method has returned.
    _page.call<void>("transfer", order, callback([handlers = std::move(handlers)](const Script& news) {
                         tell(handlers, news);
                     }));
}

std::optional<std::string> PageServices::read(const std::string& name) {
    const auto text = _page["storage"].call<Script>("read", name);
    // Anything but a string, such as null for a missing entry, reads as nothing, while an empty
    // string is a value.
    return text.isString() ? std::optional(text.as<std::string>()) : std::nullopt;
}

void PageServices::write(const std::string& name, const std::string& text) {
    _page["storage"].call<void>("write", name, text);
}

void PageServices::setAside(const std::string& name) {
    _page["storage"].call<void>("setAside", name);
}

// Only the argument's type tells this from the storage read above: a std::string names an entry
// there, a string_view is parsed here. The root starts at depth 1, and a null root means that the
// page refused the document.
std::optional<Xml> PageServices::read(std::string_view document) {
    const auto root = _page.call<Script>("parseXml", viewOf(document));
    return root.isNull() ? std::nullopt : convert(root, 1);
}

std::string PageServices::md5(std::string_view bytes) {
    return _page.call<std::string>("md5", std::string(bytes));
}

} // namespace rampiro::web
