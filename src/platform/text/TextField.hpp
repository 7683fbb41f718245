#pragma once

#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/text/TextLayout.hpp"

namespace rampiro {

enum class EditKey { Left, Right, Home, End, Backspace, Delete, Enter };

/// A box of text, plain or in the HTML subset of RichText, that may be editable. The text stands GUTTER
/// inside the box and is cut off at its sides. Setting the width or height resizes the box, not the letters.
/// Offsets count characters and lines count from 0.
class TextField : public DisplayObject {
public:
    enum class Align { Left, Center, Right };

    /// The box takes the text's height and, without word wrap, its width, keeping the named side in place.
    enum class AutoSize { None, Left, Center, Right };

    static constexpr double GUTTER = 2;

    explicit TextField(const Placement& placement = {});

    std::string text() const;
    std::string htmlText() const { return _text.toHtml(_format); }
    int length() const { return static_cast<int>(_text.size()); }
    void setText(std::string_view text);
    void setHtmlText(std::string_view html);
    void appendText(std::string_view text) { replaceText(length(), length(), text); }
    void replaceText(int begin, int end, std::string_view text);

    /// The format of new text.
    const TextFormat& defaultFormat() const { return _format; }

    /// The colour of the whole text and of new text.
    void setTextColor(Color color);
    void setTextColor(Color color, int begin, int end);

    /// The font size of the first character. Setting it changes the present text only.
    double textSize() const;
    void setTextSize(double size);

    AutoSize autoSize() const { return _autoSize; }
    bool multiline() const { return _multiline; }
    bool wordWrap() const { return _wordWrap; }
    void setAutoSize(AutoSize autoSize);
    void setMultiline(bool multiline) { _multiline = multiline; }
    void setWordWrap(bool wordWrap);

    void setWidth(double width) override;
    void setHeight(double height) override;
    double textWidth() const { return layout().width(); }
    double textHeight() const { return layout().height(); }
    int numLines() const { return static_cast<int>(layout().lines().size()); }

    /// Throws std::out_of_range.
    TextLine lineMetrics(int line) const { return layout().lines().at(static_cast<std::size_t>(line)); }
    std::string lineText(int line) const;

    /// The first line shown, and the last value that still fills the box.
    int scrollLine() const { return _scrollLine; }
    int maxScrollLine() const;
    void setScrollLine(int line);

    bool isInput() const { return _input; }

    /// The user's editing, which announces Event::CHANGE when it changes the text.
    void type(std::string_view text);
    void press(EditKey key);
    void replaceByUser(std::string_view text);
    void placeCaret(Point stagePoint);
    int caretIndex() const { return static_cast<int>(_caret); }

    /// Called by the stage when the focus comes or goes.
    void setEditing(bool editing);

protected:
    Rectangle contentBounds() const override { return {0, 0, _size.width, _size.height}; }
    void draw(Surface& surface, const Paint& paint) override;
    DisplayObject* touchTarget(Point point) override;
    void enterFrame() override;

private:
    void readLayout(const Xml& part);
    void assign(RichText text);
    void textChanged();
    void fitBoxToText();
    const TextLayout& layout() const;
    TextLayout layOut(RichText shown) const;
    double innerWidth() const { return _size.width - 2 * GUTTER; }
    int firstShownLine() const;
    Point lineOrigin(const TextLine& line) const;
    std::size_t offsetAt(Point point) const;
    std::string linkAt(Point point) const;
    void clickHandler();

    void edit(std::size_t begin, std::size_t end, std::string_view typed);
    void moveCaret(std::size_t offset);
    void drawCaret(Surface& surface, const Paint& paint) const;

    std::shared_ptr<BitmapData> _plate;
    RichText _text;
    TextFormat _format;
    Size _size{100, 24};
    Align _align = Align::Left;
    AutoSize _autoSize = AutoSize::None;
    double _leading = 0;
    bool _multiline = false;
    bool _wordWrap = false;
    bool _middle = false;
    bool _shrink = false;
    bool _catchesTouches = false;
    int _scrollLine = 0;
    mutable std::optional<TextLayout> _layout;

    bool _input = false;
    bool _password = false;
    int _maxChars = 0;
    bool _editing = false;
    std::size_t _caret = 0;
    double _scrollX = 0;
    int _blinkFrames = 0;
};

} // namespace rampiro
