/*
 * Turns the attribute text of a scenery node into typed values. A missing attribute gives the
 * caller's fallback, while one that is present but malformed ends in fail(), which throws.
 * Numbers, pairs and point lists share one parser, readPair(), so they accept the same spelling.
 */
#include "baker/track/Element.hpp"

#include <charconv>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace rampiro::baker::track {

std::vector<Element> Element::children() const {
    std::vector<Element> children;
    for (const pugi::xml_node child : _node.children()) {
        // Text and other non-element nodes are skipped, so callers can rely on a tag name.
        if (child.type() == pugi::node_element) {
            children.emplace_back(child);
        }
    }
    return children;
}

std::string Element::text(const char* name, const char* fallback) const {
    return _node.attribute(name).as_string(fallback);
}

std::vector<std::string> Element::words(const char* name, const char* fallback) const {
    std::istringstream stream(text(name, fallback));
    return {std::istream_iterator<std::string>(stream), {}};
}

// Goes through pair(), so "3,5" is accepted here too and yields 3.
float Element::number(const char* name, float fallback) const {
    return pair(name, {fallback, fallback}).x;
}

Vec Element::pair(const char* name, Vec fallback) const {
    return has(name) ? readPair(text(name)) : fallback;
}

std::vector<Vec> Element::points(const char* name) const {
    std::vector<Vec> points;
    for (const std::string& word : words(name)) {
        points.push_back(readPair(word));
    }
    return points;
}

Color Element::color(const char* name, Color fallback) const {
    if (!has(name)) {
        return fallback;
    }
    const std::string hex = text(name);
    const char* end = hex.data() + hex.size();
    std::uint32_t value = 0;
    // from_chars stops at the first character that is no hex digit, so "#12G456" ends short of the
    // end and is refused.
    if (hex.size() != 7 || hex[0] != '#' || std::from_chars(hex.data() + 1, end, value, 16).ptr != end) {
        fail("\"" + hex + "\" is not a #RRGGBB colour");
    }
    return rgb(value);
}

void Element::fail(const std::string& problem) const {
    std::ostringstream message;
    message << problem << ", in <" << tag();
    for (const pugi::xml_attribute attribute : _node.attributes()) {
        message << ' ' << attribute.name() << "=\"" << attribute.value() << '"';
    }
    throw std::runtime_error(message.str() + ">");
}

Vec Element::readPair(const std::string& word) const {
    const char* end = word.data() + word.size();
    Vec pair;
    auto read = std::from_chars(word.data(), end, pair.x);
    // A lone number counts for both: "3" gives (3, 3), and "3,5" overwrites y with 5.
    pair.y = pair.x;
    if (read.ptr != end && *read.ptr == ',') {
        read = std::from_chars(read.ptr + 1, end, pair.y);
    }
    // The error code catches an empty word, where the pointer already equals the end; the pointer
    // catches trailing characters, as in "3px".
    if (read.ec != std::errc() || read.ptr != end) {
        fail("\"" + word + "\" is not a number or a pair of numbers");
    }
    return pair;
}

} // namespace rampiro::baker::track
