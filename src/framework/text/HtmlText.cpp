/*
 * Turns plain options into HTML markup and puts the result into a text field. For each option a
 * call's own value wins over the class-wide default. setText() first settles wrapping, line mode
 * and sizing, unless told to leave them, and then sets what getHtmlString() built.
 */
#include "framework/text/HtmlText.hpp"

#include <array>
#include <charconv>

namespace rampiro {

namespace {

std::string digitsOf(const HtmlColor& color) {
    if (const auto* digits = std::get_if<std::string>(&color)) {
        return *digits;
    }
    // Two hexadecimal digits per byte leave room for the largest value, so to_chars() cannot run
    // out of buffer.
    constexpr int HEXADECIMAL = 16;
    std::array<char, 2 * sizeof(Color)> buffer{};
    char* end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::get<Color>(color), HEXADECIMAL).ptr;
    return {buffer.data(), end};
}

// The leading space lets attributes be strung together and set right behind the element's name.
std::string attribute(const std::string& name, const std::string& value) {
    return " " + name + "=\"" + value + "\"";
}

void wrap(std::string& html, const std::string& element, const std::string& attributes = {}) {
    html = "<" + element + attributes + ">" + html + "</" + element + ">";
}

} // namespace

void HtmlText::setText(TextField& field, std::string_view text, const HtmlOptions& options) {
    if (!options.dontChangeTextField.value_or(dontChangeTextField)) {
        const bool severalLines = options.multiline.value_or(multiline);
        // With the defaults a single-line field does not wrap, even when wordWrap is true.
        const bool mayWrap =
            severalLines || !options.avoidSingleLineWordWrap.value_or(avoidSingleLineWordWrap);
        // Wrapping comes first: a field that sizes itself without it would lose its width.
        field.setWordWrap(mayWrap && options.wordWrap.value_or(wordWrap));
        field.setMultiline(severalLines);
        field.setAutoSize(options.autoSize.value_or(autoSize));
    }
    field.setHtmlText(getHtmlString(text, options));
}

std::string HtmlText::getHtmlString(std::string_view text, const HtmlOptions& options) {
    std::string html(text);
    // Each wrap() encloses what is there, so the order here sets the nesting: bold italic "hi" in
    // size 12 becomes <font size="12"><b><i>hi</i></b></font>.
    if (options.italic.value_or(italic)) {
        wrap(html, "i");
    }
    if (options.bold.value_or(bold)) {
        wrap(html, "b");
    }

    std::string font;
    if (const int points = options.size.value_or(size); points != NO_SIZE) {
        font += attribute("size", std::to_string(points));
    }
    // The default is itself optional, so value_or() does not fit. A call can replace a default
    // colour but not switch it off, as an empty link or NO_SIZE does for theirs.
    if (const std::optional<HtmlColor>& ink = options.color ? options.color : color) {
        font += attribute("color", "#" + digitsOf(*ink));
    }
    if (!font.empty()) {
        wrap(html, "font", font);
    }

    if (const std::string address = options.link.value_or(link); !address.empty()) {
        const bool isEvent = options.linkIsEvent.value_or(linkIsEvent);
        wrap(html, "a",
             attribute("href", isEvent ? "event:" + address : address) +
                 attribute("target", isEvent ? "" : "blank"));
    }
    return html;
}

} // namespace rampiro
