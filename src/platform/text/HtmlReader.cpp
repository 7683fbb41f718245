/*
 * Turns markup into a RichText in one pass. read() works from the front of the text: takeTag()
 * either removes a whole tag or leaves the text alone, and then the stretch up to the next '<' is
 * written as text. The take helpers share one convention: they shorten the caller's view and hand
 * back what they removed or whether they did. Open elements form a stack whose back holds the
 * format in force, with the base format at the bottom, and a paragraph break waits in
 * _paragraphEnded until write() is called.
 */
#include "platform/text/HtmlReader.hpp"

#include "platform/core/Strings.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

namespace rampiro {

namespace {

constexpr std::size_t MOST_OPEN_ELEMENTS = 32;
constexpr std::size_t LONGEST_ENTITY = 10;
constexpr double SMALLEST_SIZE = 1;
constexpr double LARGEST_SIZE = 127;
constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view BLANKS = " \t\r\n";

constexpr std::pair<std::string_view, char32_t> NAMED_ENTITIES[] = {
    {"lt", U'<'}, {"gt", U'>'}, {"amp", U'&'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", 0xA0},
};

// An `end` of npos takes the whole text, so callers can pass the result of a find unchecked.
std::string_view takeUntil(std::string_view& text, std::size_t end) {
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(taken.size());
    return taken;
}

std::string_view takeAllOf(std::string_view& text, std::string_view characters) {
    return takeUntil(text, text.find_first_not_of(characters));
}

bool take(std::string_view& text, char character) {
    return text.starts_with(character) && !takeUntil(text, 1).empty();
}

std::optional<char32_t> entityCharacter(std::string_view name) {
    for (const auto& [known, character] : NAMED_ENTITIES) {
        if (name == known) {
            return character;
        }
    }
    if (!take(name, '#')) {
        return std::nullopt;
    }
    // "#65" is read in base 10 and "#x41" in base 16; both give 'A'.
    const int base = take(name, 'x') || take(name, 'X') ? 16 : 10;
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), code, base);
    // The digits must fill the rest of the name, so "#12a" is refused, as are zero and a number
    // too large for 32 bits.
    if (error != std::errc() || end != name.data() + name.size() || code == 0) {
        return std::nullopt;
    }
    return code;
}

std::string resolveEntities(std::string_view text) {
    std::string resolved;
    while (true) {
        resolved += takeUntil(text, text.find('&'));
        if (!take(text, '&')) {
            return resolved;
        }
        // The ';' must be among the ten characters after the '&'; otherwise the '&' is kept as
        // text and scanning goes on right behind it.
        const std::size_t end = text.substr(0, LONGEST_ENTITY).find(';');
        const auto character =
            end == std::string_view::npos ? std::nullopt : entityCharacter(text.substr(0, end));
        if (character) {
            resolved += encodeUtf8({&*character, 1});
            // The decoded character is not scanned again, so an amp entity followed by "lt;" does
            // not turn into '<'.
            text.remove_prefix(end + 1);
        } else {
            resolved += '&';
        }
    }
}

/// None when a quotation is not closed.
std::optional<std::string_view> takeValue(std::string_view& text) {
    for (const char quote : {'"', '\''}) {
        if (take(text, quote)) {
            const std::string_view value = takeUntil(text, text.find(quote));
            return take(text, quote) ? std::optional(value) : std::nullopt;
        }
    }
    return takeUntil(text, text.find_first_of(BLANKS));
}

/// "+2" and "-2" count from the present size.
double resized(double size, std::string_view stated) {
    const std::optional<double> number = parseNumber(stated);
    const bool relative = stated.starts_with('+') || stated.starts_with('-');
    // At size 12, "-2" gives 10 and "200" is cut to 127. A value that is no number keeps the
    // present size.
    return number ? std::clamp(*number + (relative ? size : 0), SMALLEST_SIZE, LARGEST_SIZE) : size;
}

} // namespace

RichText HtmlReader::read(std::string_view html) && {
    while (!html.empty()) {
        const std::optional<Tag> tag = takeTag(html);
        if (!tag) {
            // Searching from position 1 steps over a '<' that starts no tag, so each round
            // consumes at least one character and the loop ends.
            write(resolveEntities(takeUntil(html, html.find('<', 1))));
        } else if (tag->name == "br") {
            // Tested before `closing`, so a closing br breaks the line as well.
            write("\n");
        } else if (tag->closing) {
            close(tag->name);
        } else {
            open(*tag);
        }
    }
    return std::move(_text);
}

std::optional<HtmlReader::Tag> HtmlReader::takeTag(std::string_view& html) {
    // Whichever of '<' and '>' comes first decides, so in "a < b" followed by a real tag the lone
    // '<' stays text.
    const std::size_t end = html.find_first_of("<>", 1);
    if (!html.starts_with('<') || end == std::string_view::npos || html[end] != '>') {
        return std::nullopt;
    }
    std::string_view inside = html.substr(1, end - 1);
    Tag tag;
    tag.closing = take(inside, '/');
    tag.name = toLowerCase(takeAllOf(inside, LETTERS));
    tag.name += takeAllOf(inside, "0123456789");
    // An empty name must not get through: close() would match it with the base element and empty
    // the stack.
    if (tag.name.empty() || LETTERS.find(tag.name.front()) == std::string_view::npos) {
        return std::nullopt;
    }
    // A lone "/" at the end is accepted. One attribute without a name, '=' or closed quotation
    // turns the whole tag into text, which works because `html` is shortened only after the loop.
    for (takeAllOf(inside, BLANKS); !inside.empty() && inside != "/"; takeAllOf(inside, BLANKS)) {
        const std::string name = toLowerCase(takeAllOf(inside, LETTERS));
        takeAllOf(inside, BLANKS);
        const bool hasValue = take(inside, '=');
        takeAllOf(inside, BLANKS);
        const std::optional<std::string_view> value = takeValue(inside);
        if (name.empty() || !hasValue || !value) {
            return std::nullopt;
        }
        tag.attributes[name] = resolveEntities(*value);
    }
    html.remove_prefix(end + 1);
    return tag;
}

void HtmlReader::open(const Tag& tag) {
    // The base element is counted too, so 32 elements can be open on top of it.
    if (_open.size() > MOST_OPEN_ELEMENTS) {
        return;
    }
    const auto attribute = [&tag](const std::string& name) {
        const auto found = tag.attributes.find(name);
        return found == tag.attributes.end() ? std::string() : found->second;
    };
    TextFormat format = _open.back().format;
    if (tag.name == "b") {
        format.font.bold = true;
    } else if (tag.name == "i") {
        format.font.italic = true;
    } else if (tag.name == "u") {
        format.underline = true;
    } else if (tag.name == "a") {
        format.link = attribute("href");
    } else if (tag.name == "font") {
        format.font.size = resized(format.font.size, attribute("size"));
        format.color = parseColor(attribute("color")).value_or(format.color);
    } else if (tag.name == "p") {
        // Text that already ends in a line break, or is still empty, needs no further break before
        // the paragraph.
        _paragraphEnded = _text.size() > 0 && _text.characters().back() != U'\n';
    } else {
        // Nothing is pushed for an unknown element, so its text keeps the surrounding format and
        // its closing tag finds nothing to close.
        return;
    }
    _open.push_back({tag.name, std::move(format)});
}

void HtmlReader::close(const std::string& name) {
    const auto found = std::find_if(_open.rbegin(), _open.rend(),
                                    [&name](const Element& open) { return open.name == name; });
    if (found != _open.rend()) {
        // Elements opened later and still open go too: after b, i and a closing b, the text is
        // neither bold nor italic.
        _open.erase(found.base() - 1, _open.end());
        _paragraphEnded = _paragraphEnded || name == "p";
    }
}

void HtmlReader::write(std::string_view text) {
    // The break is written only once more output follows, so a final paragraph leaves no empty
    // line behind.
    if (std::exchange(_paragraphEnded, false)) {
        _text.append(U"\n", _open.back().format);
    }
    _text.append(printableCharacters(text), _open.back().format);
}

} // namespace rampiro
