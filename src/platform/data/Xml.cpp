/*
 * Has the host's reader turn a document into a tree of nodes, then offers lookups over that tree
 * and writes it back as markup. Lookups return pointers and views into the tree, so they hold only
 * while it lives unchanged.
 */
#include "platform/data/Xml.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/core/Strings.hpp"

namespace rampiro {

Xml Xml::parse(std::string_view document) {
    if (document.size() > MAX_BYTES) {
        throw XmlError("the XML is too large");
    }
    std::optional<Xml> root = Runtime::current().host().xml.read(document);
    if (!root) {
        throw XmlError("the XML is not well-formed");
    }
    return std::move(*root);
}

std::optional<std::string_view> Xml::attribute(std::string_view attributeName) const {
    for (const auto& [key, text] : attributes) {
        if (key == attributeName) {
            return text;
        }
    }
    return std::nullopt;
}

double Xml::number(std::string_view attributeName, double otherwise) const {
    // A missing attribute becomes an empty text, which parseNumber refuses, so missing and
    // unreadable values both give the fallback.
    return parseNumber(attribute(attributeName).value_or("")).value_or(otherwise);
}

bool Xml::flag(std::string_view attributeName, bool otherwise) const {
    const auto text = attribute(attributeName);
    // The fallback covers only a missing attribute: "yes" reads as false even where the fallback
    // is true.
    return text ? *text == "true" : otherwise;
}

const Xml* Xml::child(std::string_view childName) const {
    for (const Xml& node : nodes) {
        if (node.name == childName) {
            return &node;
        }
    }
    return nullptr;
}

std::vector<const Xml*> Xml::children(std::string_view childName) const {
    std::vector<const Xml*> found;
    for (const Xml& node : nodes) {
        if (node.name == childName) {
            found.push_back(&node);
        }
    }
    return found;
}

std::vector<const Xml*> Xml::descendants(std::string_view descendantName) const {
    std::vector<const Xml*> found;
    for (const Xml& node : nodes) {
        if (node.name == descendantName) {
            found.push_back(&node);
        }
        // Each match goes in before the matches inside it, which gives document order. The node
        // searched from is not included.
        const std::vector<const Xml*> deeper = node.descendants(descendantName);
        found.insert(found.end(), deeper.begin(), deeper.end());
    }
    return found;
}

std::string Xml::text() const {
    std::string joined = value;
    for (const Xml& node : nodes) {
        // Only direct children count: <a>x<b>y</b>z</a> gives "xz".
        joined += node.value;
    }
    return joined;
}

std::string Xml::childText(std::string_view childName) const {
    const Xml* found = child(childName);
    return found != nullptr ? found->text() : std::string();
}

std::string Xml::toString() const {
    if (isText()) {
        return value;
    }
    std::string markup = "<" + name;
    for (const auto& [key, text] : attributes) {
        markup += " " + key + "=\"" + escapeMarkup(text) + "\"";
    }
    if (nodes.empty()) {
        return markup + "/>";
    }
    markup += ">";
    for (const Xml& node : nodes) {
        // Text inside an element is escaped here, because toString on a text node returns it raw.
        markup += node.isText() ? escapeMarkup(node.value) : node.toString();
    }
    return markup + "</" + name + ">";
}

} // namespace rampiro
