#pragma once

#include "framework/core/StaticOnly.hpp"
#include "platform/text/TextField.hpp"

namespace rampiro {

/// How a cut text is ended with "...".
struct SuspensionOptions {
    bool addSuspension = false; ///< whether reduceLinesTo() does so at all
    std::optional<Color> color;
    bool deleteLastSpace = false;
    bool secureTrim = false; ///< cuts three characters more
};

/// Fits text into room. The field is measured after every step, so these are for captions and names.
class TextHelper : public StaticOnly<TextHelper> {
public:
    enum class Axis { X, Y, Both };

    static constexpr int NO_MINIMUM = -1;

    /// Throws std::invalid_argument for a field without automatic sizing.
    static void reduceLinesTo(TextField& field, int lines, const SuspensionOptions& options = {});

    /// Ends the text with "..." without leaving a cut word.
    static void setSuspensionPoints(TextField& field, const SuspensionOptions& options = {});

    /// Sizes the field to one of its lines.
    static void adaptToText(TextField& field, Axis axis = Axis::Both, int line = 0, bool singleLine = false,
                            bool longestLine = false);
    static int findLongestLine(const TextField& field);
    static void enlargeSinceHasOnlyOneLine(TextField& field);
    static void deleteEndLines(TextField& field);

    static void reduceTextSize(TextField& field, int step = 1, int minimum = NO_MINIMUM);
    static void setSize(TextField& field, int size) { field.setTextSize(size); }
    static int getSize(const TextField& field) { return static_cast<int>(field.textSize()); }
    static void setColor(TextField& field, Color color) { field.setTextColor(color, 0, field.length()); }

    static void reduceLetters(TextField& field, int count = 1);

    /// Lowers the size, and below the minimum removes letters, until the field is narrow enough.
    static void maxTextWidth(TextField& field, double maximum, int minimumSize = NO_MINIMUM,
                             bool ellipsis = true);
};

} // namespace rampiro
