/*
 * Shows a RichText in a box and answers questions about its lines, links and scrolling. Setters
 * change the text, the default format or the box and lead to textChanged(), which drops the cached
 * layout, fits the box, and brings the caret back into view. layout() builds the TextLayout again
 * when next asked, and measuring, drawing and hit testing go through it. Positions pass through
 * lineOrigin(), so drawing and touches agree on where a line stands.
 */
#include "platform/text/TextField.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Trace.hpp"
#include "platform/library/Library.hpp"
#include "platform/net/Url.hpp"

#include <algorithm>

namespace rampiro {

namespace {

constexpr char32_t MASK = U'•';

/// The share of the room that lies to the left of a line, or of the growth that goes to the left.
template <typename Side>
double leftShare(Side side) {
    return side == Side::Center ? 0.5 : side == Side::Right ? 1 : 0;
}

// "true" counts as left. A missing or unknown name gives `otherwise`.
template <typename Side>
Side sideNamed(std::optional<std::string_view> name, Side otherwise) {
    return name == "left" || name == "true" ? Side::Left
           : name == "center"               ? Side::Center
           : name == "right"                ? Side::Right
                                            : otherwise;
}

std::size_t toOffset(int offset) {
    // Without the lower bound, -1 would turn into a huge offset and mean the end of the text.
    return static_cast<std::size_t>(std::max(offset, 0));
}

} // namespace

TextField::TextField(const Placement& placement) : DisplayObject(placement) {
    if (placement.part != nullptr) {
        readLayout(*placement.part);
    }
}

std::string TextField::text() const {
    return encodeUtf8(_text.characters());
}

void TextField::setText(std::string_view text) {
    RichText plain;
    plain.append(printableCharacters(text), _format);
    assign(std::move(plain));
}

void TextField::setHtmlText(std::string_view html) {
    // Links come in with HTML, and clickHandler() is what follows them.
    addEventListener(MouseEvent::CLICK, {this, &TextField::clickHandler});
    assign(RichText::fromHtml(html, _format));
}

void TextField::replaceText(int begin, int end, std::string_view text) {
    const std::size_t first = std::min(toOffset(begin), _text.size());
    // New text takes the format of the character before it, or the default format at the very
    // start. Unlike edit(), this applies no length limit and announces no change.
    const TextFormat format = first > 0 ? _text.formatAt(first - 1) : _format;
    _text.replace(first, toOffset(end), printableCharacters(text), format);
    textChanged();
}

void TextField::setTextColor(Color color) {
    _format.color = color;
    setTextColor(color, 0, length());
}

void TextField::setTextColor(Color color, int begin, int end) {
    // Works on a copy so that assign() can compare it with the present text and skip the new
    // layout when no colour differs.
    RichText coloured = _text;
    coloured.reformat(toOffset(begin), toOffset(end), [color](TextFormat& format) { format.color = color; });
    assign(std::move(coloured));
}

double TextField::textSize() const {
    return (_text.size() > 0 ? _text.formatAt(0) : _format).font.size;
}

void TextField::setTextSize(double size) {
    _text.reformat(0, _text.size(), [size](TextFormat& format) { format.font.size = std::max(size, 1.0); });
    textChanged();
}

void TextField::setAutoSize(AutoSize autoSize) {
    _autoSize = autoSize;
    textChanged();
}

void TextField::setWordWrap(bool wordWrap) {
    _wordWrap = wordWrap;
    textChanged();
}

void TextField::setWidth(double width) {
    // With AutoSize and no word wrap, fitBoxToText() replaces this width at once by that of the
    // text.
    _size.width = width;
    textChanged();
}

void TextField::setHeight(double height) {
    _size.height = height;
    textChanged();
}

std::string TextField::lineText(int line) const {
    const TextLine metrics = lineMetrics(line);
    // The range covers the whole line, including trailing blanks and the '\n' that ends it.
    return encodeUtf8(_text.characters().substr(metrics.begin, metrics.end - metrics.begin));
}

int TextField::maxScrollLine() const {
    const std::vector<TextLine>& lines = layout().lines();
    const double lowestTop = textHeight() - (_size.height - 2 * GUTTER);
    const auto first = std::find_if(lines.begin(), lines.end() - 1,
                                    [&](const TextLine& line) { return line.top >= lowestTop; });
    return static_cast<int>(first - lines.begin());
}

void TextField::setScrollLine(int line) {
    _scrollLine = std::clamp(line, 0, maxScrollLine());
    invalidate();
}

void TextField::draw(Surface& surface, const Paint& paint) {
    if (_plate && length() > 0) {
        _plate->draw(surface, {0, 0, _plate->width(), _plate->height()}, contentBounds(), paint);
    }
    Paint inside = paint;
    // Clipping is set only when something can stick out, or when the caret has scrolled the text.
    if (textWidth() > innerWidth() || _scrollX > 0) {
        // Only at the sides: a tight box must not cut the tails of its letters.
        inside.clip = paint.matrix.transformBounds({0, -_size.height, _size.width, 3 * _size.height});
    }
    const std::vector<TextLine>& lines = layout().lines();
    for (auto line = lines.begin() + firstShownLine(); line != lines.end(); ++line) {
        const Point origin = lineOrigin(*line);
        // The baseline decides, so a line whose tails alone cross the lower edge is still drawn.
        // The first test keeps the first line even in a box too low for it.
        if (origin.y > GUTTER && origin.y + line->ascent > _size.height) {
            break;
        }
        layout().drawLine(*line, origin, surface, inside);
    }
    if (_editing) {
        drawCaret(surface, inside);
    }
}

DisplayObject* TextField::touchTarget(Point point) {
    // Away from its links, a field that is neither input nor touchable lets touches pass.
    return covers(point) && (_catchesTouches || !linkAt(point).empty()) ? this : nullptr;
}

void TextField::readLayout(const Xml& part) {
    constexpr double LARGEST_SIZE = 400;
    constexpr double LONGEST_INPUT = 10000;
    _format.font = {std::clamp(part.number("size", _format.font.size), 1.0, LARGEST_SIZE), part.flag("bold"),
                    part.flag("italic")};
    _format.color = parseColor(part.attribute("color").value_or("")).value_or(_format.color);
    // The default height holds one line, so the font size has to be read before the size of the
    // box.
    const double oneLine = std::ceil(_format.font.size * (Fonts::ASCENT + Fonts::DESCENT)) + 2 * GUTTER;
    _size = {part.number("width", _size.width), part.number("height", oneLine)};
    _align = sideNamed(part.attribute("align"), Align::Left);
    _autoSize = sideNamed(part.attribute("autoSize"), AutoSize::None);
    _leading = part.number("leading", 0);
    _wordWrap = part.flag("wordWrap");
    // `multiline` defaults to the word wrap read just before.
    _multiline = part.flag("multiline", _wordWrap);
    _middle = part.flag("middle");
    _shrink = part.flag("shrink");
    _input = part.flag("input");
    _password = part.flag("password");
    // 0 means no limit.
    _maxChars = static_cast<int>(std::clamp(part.number("maxChars", 0), 0.0, LONGEST_INPUT));
    _catchesTouches = _input || part.flag("touchable");
    if (const auto plate = part.attribute("plate")) {
        _plate = Library::current().picture(std::string(*plate));
    }
    // Comes last because the text takes its format, box and wrapping from the fields set above.
    setText(part.text());
}

void TextField::assign(RichText text) {
    // Setting the same text again keeps the layout and the caret; a different one puts the caret
    // at its end.
    if (text != _text) {
        _text = std::move(text);
        _caret = _text.size();
        textChanged();
    }
}

void TextField::textChanged() {
    // The layout goes first, since the steps below measure the new text. The box is fitted before
    // the caret moves, because sideways scrolling depends on the inner width.
    _layout.reset();
    _caret = std::min(_caret, _text.size());
    if (_autoSize != AutoSize::None) {
        fitBoxToText();
    }
    if (_editing) {
        moveCaret(_caret);
    }
    invalidate();
}

void TextField::fitBoxToText() {
    _size.height = textHeight() + 2 * GUTTER;
    if (!_wordWrap) {
        const double width = textWidth() + 2 * GUTTER;
        // Needs the old width, so it runs before the new one is stored. When a box of 100 shrinks
        // to 60 at scale 1, x grows by 40 for Right, by 20 for Center and by 0 for Left.
        setX(x() - (width - _size.width) * scaleX() * leftShare(_autoSize));
        _size.width = width;
    }
}

// The reference holds only until textChanged() drops the layout.
const TextLayout& TextField::layout() const {
    if (_layout) {
        return *_layout;
    }
    RichText shown = _text;
    if (_password) {
        // One mask per character keeps offsets in the layout equal to offsets in _text.
        shown.replace(0, shown.size(), std::u32string(shown.size(), MASK), _format);
    }
    _layout = layOut(shown);
    if (_shrink) {
        constexpr double STEP = 0.95;
        constexpr int MOST_STEPS = 14;
        // Each step takes 5% off the letters of the copy, and 14 steps leave about 49%. _text
        // keeps its sizes.
        for (int step = 0; step < MOST_STEPS && _layout->width() > innerWidth(); ++step) {
            shown.reformat(0, shown.size(), [](TextFormat& format) { format.font.size *= STEP; });
            _layout = layOut(shown);
        }
    }
    return *_layout;
}

TextLayout TextField::layOut(RichText shown) const {
    // Shrinking switches wrapping off, since wrapped lines would hide that the text is too wide.
    const auto wrapWidth = _wordWrap && !_shrink ? std::optional(innerWidth()) : std::nullopt;
    return {std::move(shown), {wrapWidth, _leading, _format.font.size}, Runtime::current().host().fonts};
}

int TextField::firstShownLine() const {
    // _scrollLine can lie too far down after the text got shorter, so it is limited again on each
    // use.
    return std::min(_scrollLine, maxScrollLine());
}

Point TextField::lineOrigin(const TextLine& line) const {
    const double roomAcross = std::max(innerWidth() - line.width, 0.0);
    const double roomDown = _size.height - 2 * GUTTER - textHeight();
    // A single line is centred even when it is higher than the box and then sticks out equally
    // above and below. In a box of 44, a line of 20 leaves 20, so it starts 10 below the gutter.
    const double above = _middle && (roomDown > 0 || numLines() == 1) ? std::round(roomDown / 2) : 0;
    return {GUTTER + roomAcross * leftShare(_align) - _scrollX,
            GUTTER + above + line.top - lineMetrics(firstShownLine()).top};
}

std::size_t TextField::offsetAt(Point point) const {
    const std::vector<TextLine>& lines = layout().lines();
    const auto line =
        std::find_if(lines.begin() + firstShownLine(), lines.end() - 1,
                     [&](const TextLine& each) { return point.y < lineOrigin(each).y + each.height; });
    // The line must be the layout's own element and not a copy, because TextLayout::offsetAt()
    // recognises the last line by its address.
    return layout().offsetAt(*line, point.x - lineOrigin(*line).x);
}

std::string TextField::linkAt(Point point) const {
    const std::size_t offset = offsetAt(point);
    // Behind the last character the offset equals the size, where no format exists.
    return offset < _text.size() ? _text.formatAt(offset).link : std::string();
}

void TextField::clickHandler() {
    constexpr std::string_view EVENT_LINK = "event:";
    const std::string link = linkAt(mousePosition());
    if (link.starts_with(EVENT_LINK)) {
        // "event:go" is announced to listeners as "go" and opens no address.
        dispatchEvent(TextEvent(link.substr(EVENT_LINK.size())));
    } else if (!link.empty()) {
        try {
            openUrl(link, "_blank");
        } catch (const std::runtime_error& error) {
            // An address that cannot be opened is traced, so the error does not leave the click
            // handler.
            trace(error.what());
        }
    }
}

} // namespace rampiro
