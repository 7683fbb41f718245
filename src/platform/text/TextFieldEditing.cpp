/*
 * Handles typing, keys and the caret of a TextField. Typed and deleted text goes through edit(),
 * which filters it, applies the limits and announces the change; pure movement goes through
 * moveCaret(). moveCaret() keeps _caret within the text and sets both scroll positions so that the
 * caret can be seen.
 */
#include "platform/core/Runtime.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>

namespace rampiro {

namespace {

constexpr int BLINK_FRAMES = 18;
constexpr double CARET_WIDTH = 1.5;

} // namespace

void TextField::type(std::string_view text) {
    edit(_caret, _caret, text);
}

void TextField::replaceByUser(std::string_view text) {
    edit(0, _text.size(), text);
}

void TextField::press(EditKey key) {
    // Stays at 0 at the start of the text, where Backspace then edits an empty range and changes
    // nothing.
    const std::size_t before = _caret > 0 ? _caret - 1 : 0;
    switch (key) {
    case EditKey::Left: moveCaret(before); break;
    case EditKey::Right: moveCaret(_caret + 1); break;
    case EditKey::Home: moveCaret(0); break;
    case EditKey::End: moveCaret(_text.size()); break;
    case EditKey::Backspace: edit(before, _caret, {}); break;
    case EditKey::Delete: edit(_caret, _caret + 1, {}); break;
    // In a field that is not multiline, edit() removes the break again, so Enter has no effect.
    case EditKey::Enter: type("\n"); break;
    }
}

void TextField::placeCaret(Point stagePoint) {
    moveCaret(offsetAt(globalToLocal(stagePoint)));
}

void TextField::setEditing(bool editing) {
    _editing = editing;
    // A field that loses the focus shows the beginning of its lines again.
    _scrollX = 0;
    invalidate();
    if (editing) {
        receiveFrames();
        moveCaret(_text.size());
        Runtime::current().host().system.setTextInput(TextInput{stageBounds(), text(), _maxChars, _password});
    }
}

void TextField::enterFrame() {
    // Redraws only on the frames where the caret appears or disappears.
    if (_editing && ++_blinkFrames % BLINK_FRAMES == 0) {
        invalidate();
    }
    DisplayObject::enterFrame();
}

void TextField::edit(std::size_t begin, std::size_t end, std::string_view typed) {
    std::u32string characters = printableCharacters(typed);
    if (!_multiline) {
        std::erase(characters, U'\n');
    }
    end = std::min(end, _text.size());
    if (_maxChars > 0) {
        const auto limit = static_cast<std::size_t>(_maxChars);
        // With a limit of 10 and 8 characters that stay, 2 of 5 typed ones are kept. The inner min
        // gives no room, instead of wrapping around, when the text is already too long.
        characters = characters.substr(0, limit - std::min(limit, _text.size() - (end - begin)));
    }
    if (_text.characters().compare(begin, end - begin, characters) == 0) {
        return;
    }
    _text.replace(begin, end, characters, _format);
    // Set before textChanged(), which scrolls to it. The event comes last, so listeners see the
    // finished state.
    _caret = begin + characters.size();
    textChanged();
    dispatchEvent(Event(Event::CHANGE, true));
}

void TextField::moveCaret(std::size_t offset) {
    _caret = std::min(offset, _text.size());
    // Restarts the blinking, so the caret is visible right after a move.
    _blinkFrames = 0;
    const auto lineIndex = static_cast<int>(layout().lineAt(_caret));
    const TextLine line = lineMetrics(lineIndex);
    const double along = layout().measure(line.begin, _caret);
    // The line's width leaves out trailing blanks, but the caret may stand behind them, so the
    // larger value counts.
    const double overflow = std::max(std::max(along, line.width) - innerWidth(), 0.0);
    // Scrolls just far enough: with 96 inside and the caret at the end of a line of 150, the
    // result is 54; back at the start it is 0. The overflow bound pulls the text back after a
    // deletion.
    _scrollX = std::min({std::max(_scrollX, along - innerWidth()), along, overflow});
    setScrollLine(lineIndex);
}

void TextField::drawCaret(Surface& surface, const Paint& paint) const {
    // Shown for frames 0 to 17, hidden for 18 to 35, and so on.
    if (_blinkFrames / BLINK_FRAMES % 2 != 0) {
        return;
    }
    const TextLine& line = layout().lines()[layout().lineAt(_caret)];
    const Point origin = lineOrigin(line);
    const double x = origin.x + layout().measure(line.begin, _caret);
    surface.fillRectangle({x, origin.y, CARET_WIDTH, line.height}, _format.color, paint);
}

} // namespace rampiro
