/*
 * Parses a document with pugixml and copies it into the platform's own Xml tree. The reader
 * accepts a document only if it is one element with no text or second element beside it, then
 * converts it recursively. A refusal at any depth gives no tree at all, never a partial one.
 */
#include "hosts/native/PugiXmlReader.hpp"

#include "platform/core/Strings.hpp"

#include <pugixml.hpp>

namespace rampiro::native {

namespace {

std::optional<Xml> convert(pugi::xml_node element, int depth) {
    // The root counts as depth 1. One element below the limit refuses the whole document, which
    // also bounds this recursion.
    if (depth > Xml::MAX_DEPTH) {
        return std::nullopt;
    }
    Xml xml{.name = element.name()};
    for (const pugi::xml_attribute attribute : element.attributes()) {
        xml.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node node : element.children()) {
        if (node.type() == pugi::node_element) {
            std::optional<Xml> child = convert(node, depth + 1);
            if (!child) {
                return std::nullopt;
            }
            xml.nodes.push_back(std::move(*child));
        } else if (!trimmed(node.value()).empty()) {
            // Only the test trims: text with something in it keeps its outer spaces.
            xml.nodes.push_back(Xml::textNode(node.value()));
        }
    }
    return xml;
}

} // namespace

std::optional<Xml> PugiXmlReader::read(std::string_view document) {
    // Read as a fragment, text outside the root is kept, and so can be refused.
    constexpr unsigned OPTIONS = pugi::parse_default | pugi::parse_fragment;
    pugi::xml_document parsed;
    if (!parsed.load_buffer(document.data(), document.size(), OPTIONS, pugi::encoding_utf8)) {
        return std::nullopt;
    }
    const pugi::xml_node root = parsed.first_child();
    // An empty document yields a null node here, which is no element either.
    return root.type() == pugi::node_element && root == parsed.last_child() ? convert(root, 1) : std::nullopt;
}

} // namespace rampiro::native
