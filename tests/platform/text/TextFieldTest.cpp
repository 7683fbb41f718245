/*
 * Checks rich text and the text field: reading and writing markup, breaking lines, sizing,
 * scrolling, editing, masking and links. The Html tests use RichText alone. The others build a
 * field from a layout element, put it on the stage and drive it by its setters or through the
 * runtime's input. Their sizes allow for 4 units in each direction between the text and the
 * field's edges.
 */
#include "platform/text/TextField.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/core/Strings.hpp"
#include "support/HeadlessTest.hpp"

#include <gmock/gmock.h>

namespace rampiro {
namespace {

class Text : public HeadlessTest {
protected:
    // Builds the field the way a layout does. The stage owns it, so the reference holds as long as
    // the field stays there.
    TextField& addField(const std::string& attributes) {
        stage.addChild(Library::current().createPart(Xml::parse("<text " + attributes + "/>"), stage));
        return dynamic_cast<TextField&>(*stage.children().back());
    }
};

TEST(Html, TagsAndEntitiesAreReadAndBrokenMarkupStaysAsText) {
    // Unknown tags and stray closing tags vanish, while a tag or entity that is not complete or
    // valid stays as typed. In the last case the first bracket is text, the bold tag is read and
    // the bracket after it is text again.
    const std::pair<std::string, std::string> cases[] = {
        {"a<br>b<BR/>c<br />d", "a\nb\nc\nd"},
        {"<p>a</p><p>b</p>", "a\nb"},
        {"&lt;&amp;&#232;&#x20AC;&quot;", "<&è€\""},
        {"<blink>a</blink></b>", "a"},
        {"1 < 2 & 3 > 2", "1 < 2 & 3 > 2"},
        {"<font color=\"#ff", "<font color=\"#ff"},
        {"<font size=\"3>x", "<font size=\"3>x"},
        {"&bogus; &#0; &#;<", "&bogus; &#0; &#;<"},
        {"<<b>>", "<>"},
    };
    for (const auto& [html, text] : cases) {
        EXPECT_EQ(encodeUtf8(RichText::fromHtml(html, {}).characters()), text) << html;
    }
}

TEST(Html, FormatsNestAndSurviveBeingWrittenOut) {
    const RichText text = RichText::fromHtml(
        "a<font size='20' color=\"#ff00\">b<b>c</b></font><a href='x&amp;y'>d</a><br>&lt;", {});
    EXPECT_EQ(text.formatAt(0), TextFormat{});
    // The short colour "ff00" is read as a plain hexadecimal number, hence 0x00FF00. Position 2
    // inherits size and colour from the outer tag and adds bold.
    EXPECT_EQ(text.formatAt(1), (TextFormat{{20}, 0x00FF00}));
    EXPECT_EQ(text.formatAt(2), (TextFormat{{20, true}, 0x00FF00}));
    EXPECT_EQ(text.formatAt(3).link, "x&y");
    EXPECT_EQ(RichText::fromHtml(text.toHtml({}), {}), text);
}

TEST_F(Text, WrapsAtBlanksAndBreaksAWordThatIsTooLong) {
    TextField& field = addField(R"(width="100" size="20" wordWrap="true" autoSize="left")");
    field.setText("slot cars go supercalifragilistic\n");
    ASSERT_EQ(field.numLines(), 4);
    EXPECT_EQ(field.lineText(0), "slot cars go ");
    // The word is wider than a line, so it is split over two. The line break belongs to the line
    // it ends and opens an empty fourth one.
    EXPECT_EQ(field.lineText(1) + field.lineText(2), "supercalifragilistic\n");
    EXPECT_EQ(field.lineText(3), "");
    // 100 less the 4 units of margin leaves 96 for the text.
    EXPECT_LE(field.textWidth(), 96);
    EXPECT_EQ(field.width(), 100);
    EXPECT_EQ(field.height(), 4 * field.lineMetrics(0).height + 4);
}

TEST_F(Text, AutomaticSizingKeepsTheNamedSideInPlace) {
    TextField& field = addField(R"(x="200" width="100" autoSize="right")");
    for (const char* text : {"a rather long caption indeed", "a"}) {
        field.setText(text);
        EXPECT_NEAR(field.width(), field.textWidth() + 4, 1e-9);
        // The right side starts at 200 + 100 = 300 and must stay there, so the field grows and
        // shrinks at its left side.
        EXPECT_NEAR(field.bounds().right(), 300, 1e-9);
    }
}

TEST_F(Text, ShrinksToFitAndScrollsToItsLastLine) {
    TextField& caption = addField(R"(width="120" size="24" shrink="true")");
    caption.setText("Disattiva Giocatore");
    // At most 120 - 4 = 116 fits. The lower bound makes sure the text is not shrunk much further
    // than needed.
    EXPECT_THAT(caption.textWidth(), testing::AllOf(testing::Gt(100), testing::Le(116)));

    TextField& console = addField(R"(height="44" size="16" multiline="true")");
    console.setText("1\n2\n3\n4\n5");
    // Far beyond the five lines, so the position is cut back to the last one allowed.
    console.setScrollLine(99);
    EXPECT_EQ(console.scrollLine(), 3);
}

TEST_F(Text, EditingCountsCharactersKeepsTheLimitAndAnnouncesRealChanges) {
    TextField& field = addField(R"(input="true" maxChars="5")");
    int changes = 0;
    stage.addEventListener(Event::CHANGE, [&] { ++changes; });
    Input& input = Runtime::current().input();
    stage.setFocus(&field);

    // The line break is dropped, leaving four characters. Left and Backspace then remove the ë,
    // and of the next three characters two fit within the limit of five.
    input.typeText("Zoë\n€");
    input.editKey(EditKey::Left);
    input.editKey(EditKey::Backspace);
    input.typeText("éèà");
    EXPECT_EQ(field.text(), "Zoéè€");
    input.typeText("x");
    input.editKey(EditKey::Home);
    input.editKey(EditKey::Backspace);
    input.editKey(EditKey::Delete);
    EXPECT_EQ(field.text(), "oéè€");
    // Typing, Backspace, typing and Delete each changed the text. The "x" in a full field and
    // Backspace at the very start did not, so they announce nothing.
    EXPECT_EQ(changes, 4);
}

TEST_F(Text, AMaskedFieldDrawsNoneOfItsCharacters) {
    // A surface that ignores pictures and rectangles and collects the text it is asked to draw.
    struct Reader : Surface {
        void drawPicture(Picture&, const Rectangle&, const Rectangle&, const Paint&) override {}
        void fillRectangle(const Rectangle&, Color, const Paint&) override {}
        void drawText(std::string_view text, const Font&, Color, Point, const Paint&) override {
            drawn += text;
        }
        std::string drawn;
    } reader;
    addField(R"(input="true" password="true")").setText("sé");
    stage.render(reader);
    // One dot for each character, not each byte: é takes two bytes but gets one dot.
    EXPECT_EQ(reader.drawn, "••");
}

TEST_F(Text, ALinkTakesAClickAndPlainTextLetsItThrough) {
    TextField& field = addField(R"(width="400" size="20")");
    field.setHtmlText("<a href=\"event:next\">next</a> and plain words");
    std::vector<std::string> followed;
    stage.addEventListener(TextEvent::LINK, [&](const TextEvent& event) { followed.push_back(event.text); });
    host.tap(Point{10, 10});
    EXPECT_THAT(followed, testing::ElementsAre("next"));
    // This point is inside the 400 wide field but on plain words, so the stage behind it is the
    // target.
    EXPECT_EQ(&stage.targetAt({100, 10}), &stage);
}

} // namespace
} // namespace rampiro
