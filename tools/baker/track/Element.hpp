#pragma once

#include "baker/track/Color.hpp"
#include "baker/track/Vec.hpp"

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace rampiro::baker::track {

/// One element of a scenery file (docs/tracks.md), with its attributes as the painter's types. It lives as
/// long as its document. A value that cannot be read throws std::runtime_error.
class Element {
public:
    explicit Element(pugi::xml_node node) : _node(node) {}

    std::string_view tag() const { return _node.name(); }
    std::vector<Element> children() const;
    Element child(const char* tag) const { return Element(_node.child(tag)); }

    bool has(const char* name) const { return !_node.attribute(name).empty(); }
    bool flag(const char* name) const { return _node.attribute(name).as_bool(); }
    std::string text(const char* name, const char* fallback = "") const;
    std::vector<std::string> words(const char* name, const char* fallback = "") const;
    float number(const char* name, float fallback = 0) const;
    /// "x,y", or one number for both.
    Vec pair(const char* name, Vec fallback = {}) const;
    std::vector<Vec> points(const char* name) const;
    Color color(const char* name, Color fallback) const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    Vec readPair(const std::string& word) const;

    pugi::xml_node _node;
};

} // namespace rampiro::baker::track
