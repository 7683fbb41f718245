/*
 * Breaks a RichText into lines once, in the constructor, and then measures, draws and hit-tests
 * them. Lines follow each other without gaps, so an offset below the text's size belongs to
 * exactly one line; blanks and the '\n' at a line's end belong to it but do not count in its
 * width. There is at least one line, which width(), lineAt() and callers of lines() rely on. The
 * Fonts object is kept by pointer and must outlive the layout.
 */
#include "platform/text/TextLayout.hpp"

#include "platform/core/Strings.hpp"

#include <algorithm>

namespace rampiro {

TextLayout::TextLayout(RichText text, const Rules& rules, Fonts& fonts)
    : _text(std::move(text)), _fonts(&fonts) {
    const std::u32string& characters = _text.characters();
    // `<=` gives an empty text one line, and "a\n" a second, empty one from 2 to 2.
    for (std::size_t begin = 0; begin <= characters.size();) {
        const std::size_t paragraphEnd = std::min(characters.find(U'\n', begin), characters.size());
        while (rules.wrapWidth) {
            // Lies beyond `begin` unless the paragraph is used up, so the loop moves on.
            const std::size_t end = wrapPoint(begin, paragraphEnd, *rules.wrapWidth);
            if (end == paragraphEnd) {
                break;
            }
            addLine(begin, end, rules);
            begin = end;
        }
        addLine(begin, std::min(paragraphEnd + 1, characters.size()), rules);
        begin = paragraphEnd + 1;
    }
}

double TextLayout::width() const {
    return std::max_element(_lines.begin(), _lines.end(),
                            [](const auto& a, const auto& b) { return a.width < b.width; })
        ->width;
}

double TextLayout::measure(std::size_t begin, std::size_t end) const {
    double width = 0;
    while (begin < end) {
        // Each run goes to the fonts as one string, since the font can differ from run to run.
        const std::size_t runEnd = _text.runEnd(begin, end);
        width += _fonts->advance(run(begin, runEnd), _text.formatAt(begin).font);
        begin = runEnd;
    }
    return width;
}

std::size_t TextLayout::lineAt(std::size_t offset) const {
    const auto found = std::find_if(_lines.begin(), _lines.end() - 1,
                                    [offset](const TextLine& line) { return offset < line.end; });
    return static_cast<std::size_t>(found - _lines.begin());
}

std::size_t TextLayout::offsetAt(const TextLine& line, double x) const {
    // On lines before the last, the trailing blanks and break are left out, because the offset
    // behind them already counts as the next line.
    const std::size_t last = &line == &_lines.back() ? line.end : inkEnd(line);
    std::size_t offset = line.begin;
    // Passes a character once x lies right of its middle. With characters 10 wide, x = 14 gives
    // offset 1 and x = 16 gives 2.
    while (offset < last && (measure(line.begin, offset) + measure(line.begin, offset + 1)) / 2 < x) {
        ++offset;
    }
    return offset;
}

std::size_t TextLayout::inkEnd(const TextLine& line) const {
    std::size_t end = line.end;
    while (end > line.begin &&
           (_text.characters()[end - 1] == U' ' || _text.characters()[end - 1] == U'\n')) {
        --end;
    }
    return end;
}

void TextLayout::drawLine(const TextLine& line, Point topLeft, Surface& surface, const Paint& paint) const {
    constexpr double UNDERLINE_DROP = 0.1;
    constexpr double UNDERLINE_THICKNESS = 0.06;
    Point pen{topLeft.x, topLeft.y + line.ascent};
    const std::size_t end = inkEnd(line);
    for (std::size_t begin = line.begin; begin < end;) {
        const std::size_t runEnd = _text.runEnd(begin, end);
        const TextFormat& format = _text.formatAt(begin);
        // The last run takes what is left of the line's width, which addLine() measured up to the
        // same end.
        const double width = runEnd == end ? topLeft.x + line.width - pen.x : measure(begin, runEnd);
        surface.drawText(run(begin, runEnd), format.font, format.color, pen, paint);
        if (format.underline) {
            const double size = format.font.size;
            surface.fillRectangle({pen.x, pen.y + size * UNDERLINE_DROP, width, size * UNDERLINE_THICKNESS},
                                  format.color, paint);
        }
        pen.x += width;
        begin = runEnd;
    }
}

std::size_t TextLayout::wrapPoint(std::size_t begin, std::size_t paragraphEnd, double width) const {
    // The longest stretch that fits is found by doubling and halving, so a huge paragraph is never measured
    // whole.
    std::size_t fits = begin;
    // If 40 characters of a long paragraph fit, 16 fits, 48 does not, then 32 and 40 fit, and 44,
    // 42 and 41 do not.
    std::size_t step = 16;
    for (bool growing = true; step > 0 && fits < paragraphEnd;) {
        const std::size_t tried = std::min(fits + step, paragraphEnd);
        if (measure(begin, tried) <= width) {
            fits = tried;
        } else {
            growing = false;
        }
        step = growing ? step * 2 : step / 2;
    }
    if (fits == paragraphEnd) {
        return fits;
    }

    const std::u32string_view characters(_text.characters().data(), paragraphEnd);
    // Looks one character beyond the fitting stretch, since a blank there takes no width. In
    // "hello world" with room for 5, the blank at 5 is found and the next line starts at 6.
    const std::size_t blank = characters.substr(begin, fits - begin + 1).rfind(U' ');
    if (blank == std::u32string_view::npos || blank == 0) {
        // With no blank to break at, the word itself is cut. Taking at least one character keeps
        // the constructor's loop from standing still in a very narrow box.
        return std::max(fits, begin + 1);
    }
    // Further blanks stay on this line, so the next one starts with a visible character.
    return std::min(characters.find_first_not_of(U' ', begin + blank), paragraphEnd);
}

void TextLayout::addLine(std::size_t begin, std::size_t end, const Rules& rules) {
    double size = begin == end ? rules.emptyLineSize : 0;
    for (std::size_t offset = begin; offset < end; ++offset) {
        // The largest letters set the height of the whole line; an empty line has none and uses
        // the size from the rules.
        size = std::max(size, _text.formatAt(offset).font.size);
    }
    TextLine line{.begin = begin, .end = end};
    line.width = measure(begin, inkEnd(line));
    // height() still ends at the previous line here, so the leading goes between lines and not
    // above the first.
    line.top = _lines.empty() ? 0 : height() + rules.leading;
    line.ascent = std::round(size * Fonts::ASCENT);
    line.height = line.ascent + std::round(size * Fonts::DESCENT);
    _lines.push_back(line);
}

std::string TextLayout::run(std::size_t begin, std::size_t end) const {
    return encodeUtf8(std::u32string_view(_text.characters()).substr(begin, end - begin));
}

} // namespace rampiro
