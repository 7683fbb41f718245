/*
 * Fits a text field's content to a number of lines or a width, and the field's size to its
 * content. The methods change the field and measure it again until it fits, so each loop also has
 * a bound for text that cannot fit. Both reduceLinesTo() and maxTextWidth() compare the length
 * with the one at the start, and call for suspension points only when characters were lost.
 */
#include "framework/text/TextHelper.hpp"

#include "platform/core/Strings.hpp"

#include <algorithm>
#include <stdexcept>

namespace rampiro {

namespace {

constexpr std::string_view SUSPENSION = "...";
constexpr int SUSPENSION_LENGTH = static_cast<int>(SUSPENSION.size());
constexpr double WIDTH_MARGIN = 5;
constexpr double HEIGHT_MARGIN = 4;
constexpr double WIDENING = 100;
constexpr int SMALLEST_SIZE = 1;

// Keeps the characters before the offset. A negative offset empties the field, and one equal to
// the length changes nothing.
void cutAt(TextField& field, int offset) {
    field.replaceText(std::max(offset, 0), field.length(), "");
}

/// The length of the word that "..." would cut into, less what the dots themselves cover.
int cutWordLength(const TextField& field) {
    std::u32string line = decodeUtf8(field.lineText(field.numLines() - 1));
    // The dots take the place of three characters, so the word is looked for in what is left: "one
    // two three" becomes "one two th", and the cut word "th" has length 2.
    line.resize(line.size() - std::min(line.size(), SUSPENSION.size()));
    const std::size_t blank = line.rfind(U' ');
    return static_cast<int>(blank == std::u32string::npos ? line.size() : line.size() - blank - 1);
}

} // namespace

void TextHelper::reduceLinesTo(TextField& field, int lines, const SuspensionOptions& options) {
    if (field.autoSize() == TextField::AutoSize::None) {
        throw std::invalid_argument("[TextHelper] reduceLineTo whithout autosize is not implemented yet");
    }
    const int fullLength = field.length();
    while (field.numLines() > lines && field.length() > 0) {
        // An empty last line goes with the break before it.
        const int lastLine = static_cast<int>(field.lineMetrics(field.numLines() - 1).begin);
        // An empty last line begins at the very end of the text, where a cut would remove nothing;
        // going one character back makes every pass shorten the text.
        cutAt(field, std::min(lastLine, field.length() - 1));
    }
    if (options.addSuspension && field.length() < fullLength) {
        setSuspensionPoints(field, options);
    }
}

void TextHelper::setSuspensionPoints(TextField& field, const SuspensionOptions& options) {
    // For "one two three" this is 13 - 3 - 2 - 1 = 7, which leaves "one two" and gives "one
    // two...". A lone word has no blank before it, the result is negative, and the whole word
    // stays.
    const int blankBeforeWord = field.length() - SUSPENSION_LENGTH - cutWordLength(field) - 1;
    const int cut = blankBeforeWord < 0 ? field.length() : blankBeforeWord;
    cutAt(field, options.secureTrim ? cut - SUSPENSION_LENGTH : cut);
    if (options.deleteLastSpace && field.text().ends_with(' ')) {
        cutAt(field, field.length() - 1);
    }
    field.appendText(SUSPENSION);
    if (options.color) {
        field.setTextColor(*options.color, field.length() - SUSPENSION_LENGTH, field.length());
    }
}

void TextHelper::adaptToText(TextField& field, Axis axis, int line, bool singleLine, bool longestLine) {
    if (singleLine) {
        enlargeSinceHasOnlyOneLine(field);
    }
    if (longestLine && line == 0) {
        line = findLongestLine(field);
    }
    // Lines count from 0, and one too high means the last. The field must report at least one
    // line, since the upper bound of std::clamp() may not lie below the lower.
    const TextLine metrics = field.lineMetrics(std::clamp(line, 0, field.numLines() - 1));
    if (axis != Axis::Y) {
        field.setWidth(metrics.width + WIDTH_MARGIN);
    }
    if (axis != Axis::X) {
        field.setHeight(metrics.height + HEIGHT_MARGIN);
    }
}

int TextHelper::findLongestLine(const TextField& field) {
    int longest = 0;
    for (int line = 1; line < field.numLines(); ++line) {
        // Only a strictly wider line takes over, so the first of equally wide lines wins.
        if (field.lineMetrics(line).width > field.lineMetrics(longest).width) {
            longest = line;
        }
    }
    return longest;
}

void TextHelper::enlargeSinceHasOnlyOneLine(TextField& field) {
    deleteEndLines(field);
    const std::string text = field.text();
    // Line breaks in the text keep their lines at any width: "a\nb" needs two, and widening stops
    // there. The count of widenings ends the loop if the width does not help.
    const int fewestLines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    for (int widenings = 0; field.numLines() > fewestLines && widenings < field.length(); ++widenings) {
        field.setWidth(field.width() + WIDENING);
    }
    // The steps of 100 overshoot, so the width is brought back to the first line. The default
    // singleLine of false keeps the two methods from calling each other endlessly.
    adaptToText(field, Axis::X);
}

void TextHelper::deleteEndLines(TextField& field) {
    std::string html = field.htmlText();
    for (const std::string_view tag : {"<br>", "<br/>", "<br />"}) {
        if (const std::size_t place = html.find(tag); place != std::string::npos) {
            html.erase(place, tag.size());
        }
    }
    field.setHtmlText(html);
}

void TextHelper::reduceTextSize(TextField& field, int step, int minimum) {
    // The size stops at the minimum, or at 1 if that is higher: 12 less a step of 5 with minimum
    // 10 gives 10.
    field.setTextSize(std::max<double>(field.textSize() - step, std::max(minimum, SMALLEST_SIZE)));
}

void TextHelper::reduceLetters(TextField& field, int count) {
    cutAt(field, field.length() - std::max(count, 0));
}

void TextHelper::maxTextWidth(TextField& field, double maximum, int minimumSize, bool ellipsis) {
    const int fullLength = field.length();
    adaptToText(field);
    while (field.width() > maximum && field.length() > 0) {
        // Each pass lowers the size by one or, at the minimum, removes one letter. From size 12
        // with minimum 10, two passes shrink the type before the first letter goes.
        if (getSize(field) > std::max(minimumSize, SMALLEST_SIZE)) {
            reduceTextSize(field, 1, minimumSize);
        } else {
            reduceLetters(field);
        }
        adaptToText(field);
    }
    if (ellipsis && field.length() < fullLength) {
        setSuspensionPoints(field);
    }
}

} // namespace rampiro
