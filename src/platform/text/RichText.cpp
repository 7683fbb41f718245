/*
 * Keeps styled text as two parallel sequences, one of characters and one of shared pointers to
 * formats, which must stay equally long. Neighbours with equal formats form a run, and runEnd()
 * finds its end for toHtml() and reformat(). Format objects are not changed once stored, because
 * other characters and copies of the text may point to the same one; a change stores a new object
 * instead.
 */
#include "platform/text/RichText.hpp"

#include "platform/core/Strings.hpp"
#include "platform/text/HtmlReader.hpp"

#include <algorithm>

namespace rampiro {

std::u32string printableCharacters(std::string_view text) {
    constexpr char32_t DELETE = 0x7F;
    std::u32string printable;
    char32_t previous = 0;
    for (const char32_t character : decodeUtf8(text)) {
        // "\r\n" gives one break: '\r' writes it, and the '\n' behind it falls through to the
        // control characters that are dropped.
        if (character == U'\r' || (character == U'\n' && previous != U'\r')) {
            printable += U'\n';
        } else if (character == U'\t') {
            printable += U' ';
        } else if (character >= U' ' && character != DELETE) {
            printable += character;
        }
        previous = character;
    }
    return printable;
}

RichText RichText::fromHtml(std::string_view html, const TextFormat& base) {
    return HtmlReader(base).read(html);
}

std::string RichText::toHtml(const TextFormat& base) const {
    std::string html;
    for (std::size_t begin = 0; begin < size();) {
        const std::size_t end = runEnd(begin, size());
        std::string run;
        // Lines are split before escaping so that the break tags themselves are not escaped. Each
        // line gets a break in front, and the first one is cut off again.
        for (const std::string& line : split(encodeUtf8(_characters.substr(begin, end - begin)), '\n')) {
            run += "<br>" + escapeMarkup(line);
        }
        run.erase(0, std::string_view("<br>").size());

        const auto wrap = [&run](bool needed, const std::string& tag, const std::string& attributes = {}) {
            if (needed) {
                run = "<" + tag + attributes + ">" + run + "</" + tag + ">";
            }
        };
        // Each call wraps what the earlier ones built, so underline ends up innermost and the link
        // outermost.
        const TextFormat& format = formatAt(begin);
        wrap(format.underline && !base.underline, "u");
        wrap(format.font.italic && !base.font.italic, "i");
        wrap(format.font.bold && !base.font.bold, "b");
        wrap(format.color != base.color, "font", " color=\"" + colorToString(format.color) + "\"");
        wrap(format.font.size != base.font.size, "font",
             " size=\"" + numberToString(format.font.size) + "\"");
        wrap(!format.link.empty(), "a", " href=\"" + escapeMarkup(format.link) + "\"");
        html += run;
        begin = end;
    }
    return html;
}

std::size_t RichText::runEnd(std::size_t begin, std::size_t limit) const {
    std::size_t end = begin;
    // Comparing pointers first is cheap; comparing values joins stretches that were stored
    // separately but look alike.
    while (end < limit && (_formats[end] == _formats[begin] || *_formats[end] == *_formats[begin])) {
        ++end;
    }
    return end;
}

void RichText::replace(std::size_t begin, std::size_t end, std::u32string_view text,
                       const TextFormat& format) {
    // `begin` is limited first because the clamp of `end` needs a lower bound within the text. An
    // `end` before `begin` then means a plain insertion.
    begin = std::min(begin, size());
    end = std::clamp(end, begin, size());
    const bool continuesRun = begin > 0 && formatAt(begin - 1) == format;
    // Reuses the object of the preceding character when the formats are equal. It is fetched
    // before the erase, which could free the format that the caller refers to.
    const auto shared = continuesRun ? _formats[begin - 1] : std::make_shared<const TextFormat>(format);
    const auto first = _formats.begin() + static_cast<std::ptrdiff_t>(begin);
    _formats.insert(_formats.erase(first, first + static_cast<std::ptrdiff_t>(end - begin)), text.size(),
                    shared);
    _characters.replace(begin, end - begin, text);
}

void RichText::reformat(std::size_t begin, std::size_t end, const std::function<void(TextFormat&)>& change) {
    end = std::min(end, size());
    while (begin < end) {
        auto format = std::make_shared<TextFormat>(formatAt(begin));
        change(*format);
        // `last` is found before the first assignment, while the run still has its old format.
        // `change` is called once per run, not once per character.
        for (const std::size_t last = runEnd(begin, end); begin < last; ++begin) {
            _formats[begin] = format;
        }
    }
}

bool operator==(const RichText& a, const RichText& b) {
    // Equal characters imply equally many formats, so the second range needs no end.
    return a._characters == b._characters &&
           std::equal(a._formats.begin(), a._formats.end(), b._formats.begin(),
                      [](const auto& first, const auto& second) { return *first == *second; });
}

} // namespace rampiro
