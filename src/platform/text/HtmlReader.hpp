#pragma once

#include "platform/text/RichText.hpp"

#include <map>

namespace rampiro {

/// Reads the HTML subset of RichText::fromHtml. The text may come from anywhere, so nothing in it is an
/// error.
class HtmlReader {
public:
    explicit HtmlReader(const TextFormat& base) : _open{{"", base}} {}

    RichText read(std::string_view html) &&;

private:
    struct Tag {
        std::string name;
        bool closing = false;
        std::map<std::string, std::string> attributes;
    };

    struct Element {
        std::string name;
        TextFormat format;
    };

    /// Takes a whole tag off the front of the text, or leaves the text as it is.
    static std::optional<Tag> takeTag(std::string_view& html);

    void open(const Tag& tag);
    void close(const std::string& name);
    void write(std::string_view text);

    RichText _text;
    std::vector<Element> _open;
    bool _paragraphEnded = false;
};

} // namespace rampiro
