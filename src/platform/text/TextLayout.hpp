#pragma once

#include "platform/text/RichText.hpp"

namespace rampiro {

struct TextLine {
    std::size_t begin = 0; ///< of its characters, which include the blank or the break that ends it
    std::size_t end = 0;
    double width = 0; ///< without that blank
    double top = 0;   ///< from the first line's top
    double height = 0;
    double ascent = 0;
};

/// A text broken into lines. There is always at least one, even for the empty text.
class TextLayout {
public:
    struct Rules {
        std::optional<double> wrapWidth;
        double leading = 0;
        double emptyLineSize = 16;
    };

    TextLayout(RichText text, const Rules& rules, Fonts& fonts);

    const RichText& text() const { return _text; }
    const std::vector<TextLine>& lines() const { return _lines; }
    double width() const;
    double height() const { return _lines.back().top + _lines.back().height; }

    /// The width of a stretch of one line.
    double measure(std::size_t begin, std::size_t end) const;

    /// The line that holds an offset, and the offset nearest to a distance along a line.
    std::size_t lineAt(std::size_t offset) const;
    std::size_t offsetAt(const TextLine& line, double x) const;

    /// Where a line's drawn characters end.
    std::size_t inkEnd(const TextLine& line) const;

    void drawLine(const TextLine& line, Point topLeft, Surface& surface, const Paint& paint) const;

private:
    std::size_t wrapPoint(std::size_t begin, std::size_t paragraphEnd, double width) const;
    void addLine(std::size_t begin, std::size_t end, const Rules& rules);
    std::string run(std::size_t begin, std::size_t end) const;

    RichText _text;
    Fonts* _fonts;
    std::vector<TextLine> _lines;
};

} // namespace rampiro
