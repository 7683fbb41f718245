/*
 * Tests the building of HTML text and the helpers that fit text into a field by cutting lines,
 * shrinking letters, dropping letters or widening the field. The measures come from a real
 * TextField, so expectations that depend on letter widths are given as patterns or limits. Text
 * usually enters through HtmlText::setText, which also prepares the field's layout; reduceLinesTo
 * refuses a field without that preparation.
 */
#include "framework/text/HtmlText.hpp"
#include "framework/text/TextHelper.hpp"
#include "support/HeadlessTest.hpp"
#include "support/ThrownText.hpp"

namespace rampiro {
namespace {

class Text : public HeadlessTest {
protected:
    Text() { field.setWidth(400); }

    TextField field;
};

TEST_F(Text, IsWrappedInLinkFontBoldAndItalicFromTheOutsideIn) {
    // A numeric colour is written in hexadecimal without leading zeros, so 65280 gives "ff00",
    // while a text is passed on as it is. The ampersand is not escaped, and an event link gets an
    // empty target instead of "blank".
    const std::pair<HtmlOptions, const char*> cases[] = {
        {{}, "a&b"},
        {{.color = Color{65280}}, R"(<font color="#ff00">a&b</font>)"},
        {{.link = "next", .linkIsEvent = true}, R"(<a href="event:next" target="">a&b</a>)"},
        {{.bold = true, .italic = true, .color = "FF0000", .link = "next", .size = 18},
         R"(<a href="next" target="blank"><font size="18" color="#FF0000"><b><i>a&b</i></b></font></a>)"},
    };
    for (const auto& [options, html] : cases) {
        EXPECT_EQ(HtmlText::getHtmlString("a&b", options), html);
    }
    // A default for the whole class: it applies to calls that leave .bold out, and an explicit
    // false still wins.
    HtmlText::bold = true;
    EXPECT_EQ(HtmlText::getHtmlString("a") + HtmlText::getHtmlString("b", {.bold = false}), "<b>a</b>b");
}

TEST_F(Text, SetsTheFieldsLayoutUnlessToldNotTo) {
    // Has to come first. The plain setText below turns on the automatic size, after which
    // reduceLinesTo would no longer throw.
    HtmlText::setText(field, "x", {.dontChangeTextField = true});
    EXPECT_EQ(thrownBy([&] { TextHelper::reduceLinesTo(field, 1); }),
              "[TextHelper] reduceLineTo whithout autosize is not implemented yet");
    HtmlText::setText(field, "x");
    EXPECT_TRUE(field.wordWrap());
    EXPECT_EQ(field.width(), 400);
    HtmlText::setText(field, "x", {.multiline = false});
    EXPECT_FALSE(field.wordWrap());
}

TEST_F(Text, IsCutToLinesWithoutLeavingHalfAWord) {
    // Trailing breaks go with the lines that are cut. Dots are added only if something was
    // removed, so "one" stays bare although they were asked for. In the last case "brownest" is
    // dropped whole to make "The quick...".
    const std::tuple<const char*, int, bool, const char*> cases[] = {
        {"one<br>two<br><br>", 1, false, "one"},
        {"one", 1, true, "one"},
        {"one<br>two", 0, false, ""},
        {"The quick brownest<br>fox", 1, true, "The quick..."},
    };
    for (const auto& [html, lines, dots, expected] : cases) {
        HtmlText::setText(field, html);
        TextHelper::reduceLinesTo(field, lines, {.addSuspension = dots});
        EXPECT_EQ(field.text(), expected) << html;
    }
}

TEST_F(Text, ShrinksToItsMinimumSizeAndThenLosesLetters) {
    field.setText("The quick brown fox jumps over the lazy dog");
    TextHelper::setSize(field, 20);
    // The last argument is the floor: the size starts at 20 and stops at 17.
    TextHelper::reduceTextSize(field, 5, 17);
    EXPECT_EQ(TextHelper::getSize(field), 17);

    // Size 10 is still too wide for 100, so letters are given up and dots take their place. Where
    // the cut falls depends on the font, hence the loose pattern.
    TextHelper::maxTextWidth(field, 100, 10);
    EXPECT_EQ(TextHelper::getSize(field), 10);
    EXPECT_THAT(field.text(), testing::MatchesRegex("The quick[a-z ]*\\.\\.\\."));
    EXPECT_LE(field.textWidth(), 100);

    TextHelper::maxTextWidth(field, 1, TextHelper::NO_MINIMUM, false);
    EXPECT_EQ(field.text(), "") << "no width is that small, and the loop still ends";
}

TEST_F(Text, IsWidenedToOneLineWhereItCanBe) {
    HtmlText::setText(field, "i<br>a much wider line<br>wide");
    // Lines are counted from zero, so this is the second one.
    EXPECT_EQ(TextHelper::findLongestLine(field), 1);
    TextHelper::enlargeSinceHasOnlyOneLine(field);
    // The break before the longest line is gone and the one after it is kept.
    EXPECT_EQ(field.lineText(0), "ia much wider line\n");

    // Starts again from a field far too narrow; it must end on one line, 5 wider than its text.
    field.setWidth(30);
    TextHelper::enlargeSinceHasOnlyOneLine(field);
    EXPECT_EQ(field.numLines(), 1);
    EXPECT_DOUBLE_EQ(field.width(), field.textWidth() + 5);
}

} // namespace
} // namespace rampiro
