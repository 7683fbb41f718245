#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rampiro {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An element with all that it holds, or a text node, which has no name.
struct Xml {
    static constexpr int MAX_DEPTH = 64;
    static constexpr std::size_t MAX_BYTES = 2 << 20;

    std::string name;
    std::string value; ///< of a text node
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Xml> nodes;

    /// The root element of a document. Throws XmlError when that is broken, too large or too deep.
    static Xml parse(std::string_view document);
    static Xml textNode(std::string text) { return {.value = std::move(text)}; }

    bool isText() const { return name.empty(); }
    std::optional<std::string_view> attribute(std::string_view attributeName) const;

    /// An attribute as a number or as "true", when it can be read so.
    double number(std::string_view attributeName, double otherwise) const;
    bool flag(std::string_view attributeName, bool otherwise = false) const;

    /// The first child element of that name, or null.
    const Xml* child(std::string_view childName) const;
    std::vector<const Xml*> children(std::string_view childName) const;

    /// At any depth, in document order.
    std::vector<const Xml*> descendants(std::string_view descendantName) const;

    /// A text node's value, or an element's own texts joined.
    std::string text() const;

    /// The text of the first child of that name; empty without one.
    std::string childText(std::string_view childName) const;

    /// A text node's value as it stands, or an element as markup.
    std::string toString() const;
};

} // namespace rampiro
