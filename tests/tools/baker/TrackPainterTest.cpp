/*
 * Renders one small test track with scenery and checks the result pixel by pixel, then checks the
 * symbol XML made from the same track. The loop builder writes the track as XML bricks, paint
 * turns it into a picture with overlays, and the pixel helpers read colours at stage coordinates.
 * The expected coordinates follow from the bricks in loop, so a change to those numbers moves the
 * points that the tests sample.
 */
#include "baker/media/Xml.hpp"
#include "baker/track/Painting.hpp"
#include "baker/track/TrackSymbol.hpp"

#include <gmock/gmock.h>

namespace rampiro::baker::track {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const Path ASSETS = RAMPIRO_SOURCE_DIR "/assets";

std::string brick(const std::string& kind, double x, double y, const std::string& more) {
    return "<brick><className>" + kind + "TrackBrick</className><x>" + std::to_string(x) + "</x><y>" +
           std::to_string(y) + "</y>" + more + "</brick>";
}

std::string straight(double x, double y, int length, int level = 0) {
    return brick("Linear", x, y,
                 "<length>" + std::to_string(length) + "</length><level>" + std::to_string(level) +
                     "</level>");
}

/// Two lanes that start at (300, 700) heading up, cross, loop to the right and pass over themselves westward.
std::string loop(int levelBeforeBridge = 0) {
    const std::string right = "<right>true</right>";
    // Each brick begins where the one before it ends. The start climbs from y 700 to 574, the
    // crossing takes 74 more to 500, and the straight of 300 ends at 200. After three right turns
    // the road comes back along y 382, and the level 1 piece from x 392 to 270 passes over that
    // first straight.
    return "<c><track><numberOfRails>2</numberOfRails><lapTexts><at><x>800</x><y>400</y></at><at/></"
           "lapTexts></track>" +
           brick("Start", 300, 700, "<length>126</length>") + brick("Cross", 300, 574, "") +
           straight(300, 500, 300) + brick("RightAngle", 300, 200, right) + straight(362, 138, 200, -1) +
           brick("RightAngle", 562, 138, right) + straight(624, 200, 120) +
           brick("RightAngle", 624, 320, right) + straight(562, 382, 170, levelBeforeBridge) +
           straight(392, 382, 122, 1) + straight(270, 382, 100) + straight(170, 382, 150) + "</c>";
}

Painting paint(const std::string& content) {
    // The document stays in a local until painting is done, because pugixml nodes point into the
    // document that owns them.
    const pugi::xml_document scenery =
        parseXml(R"(<scenery ground="snow">)" + content + "</scenery>", "scenery");
    return Painting::paint(Road(loop()), Element(scenery.document_element()), ASSETS);
}

std::uint32_t pixelAt(const Image& image, Vec p) {
    // Pixels lie row by row. The point is scaled from stage units before it is rounded down, so
    // fractions such as 321.85 still pick out the finer pixel.
    return image.pixels()[floorToInt(p.y * PIXEL_DENSITY) * image.width() + floorToInt(p.x * PIXEL_DENSITY)];
}

int greenAt(const Image& image, Vec p) {
    return static_cast<int>(pixelAt(image, p) >> 8 & 0xFF);
}

TEST(TrackPainter, GroovesRunWhereTheCarsDoEvenUnderACarelessProp) {
    const Painting painting = paint(R"(<prop name="Barn" at="331,640" scale="2"/>)");
    // A brick's position is the left edge of the road, and the lanes run 19 and 43 units to the
    // right of it: x 319 and 343 going up, y 363 for the left lane going west. In the first curve,
    // around (362, 200), the outer lane has radius 62 - 19 = 43, so halfway round it is 43 / 1.414
    // = 30.4 from the centre on both axes, at (331.6, 169.6).
    const std::pair<Vec, Vec> groovesAndStrips[] = {
        {{319, 640}, {321, 640}},        // the left lane of a straight
        {{343, 640}, {341, 640}},        // the right one
        {{321.85F, 555.3F}, {324, 556}}, // a quarter of the way through the crossing
        {{340.15F, 555.3F}, {338, 556}}, // its other lane
        {{321.85F, 518.7F}, {324, 518}}, // three quarters
        {{331.6F, 169.6F}, {333, 171}},  // the outer lane halfway round a curve
        {{348.6F, 186.6F}, {347, 185}},  // the inner one
        {{331, 363}, {331, 361}},        // on the bridge
    };
    // Each strip point is only two or three units from its groove, so a groove that is painted
    // slightly off its lane fails one of the two limits.
    for (const auto& [groove, strip] : groovesAndStrips) {
        EXPECT_LT(greenAt(painting.picture, groove), 25) << groove.x << ',' << groove.y;
        EXPECT_GT(greenAt(painting.picture, strip), 65) << strip.x << ',' << strip.y;
    }
}

TEST(TrackPainter, DecksHideTheLowerRoadAndRoofsLetTheCarShowThrough) {
    const Painting painting = paint(R"(<area tunnel="1" material="grass" height="20"/>)");
    ASSERT_EQ(painting.overlays.size(), 2U);
    // The overlay has its own origin, so a stage point becomes a deck pixel once deckAt is
    // subtracted. The whole pixel must match the picture, or the edge of the deck would show.
    const auto& [deck, deckAt] = painting.overlays[0];
    for (const Vec p : {Vec{290, 315}, Vec{331, 351}, Vec{372, 388}}) {
        EXPECT_EQ(pixelAt(deck, p - deckAt), pixelAt(painting.picture, p));
    }
    const auto& [roof, roofAt] = painting.overlays[1];
    // The covered piece runs from x 362 to 562. Near its middle the roof must be neither opaque
    // nor too faint, while 5 units past its entrance it must be opaque.
    EXPECT_THAT(pixelAt(roof, Vec{460, 157} - roofAt) >> 24,
                testing::AllOf(testing::Gt(128U), testing::Lt(230U)));
    EXPECT_EQ(pixelAt(roof, Vec{367, 157} - roofAt) >> 24, 255U) << "the portal";
}

TEST(TrackPainter, FaultsInTheSceneryAreNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<tree/>)", "no such element"},
        {R"(<area material="cheese"/>)", "cheese"},
        {R"(<area material="sand" points="1,2 3;4"/>)", "3;4"},
        {R"(<area tunnel="2"/>)", "1 covered"},
    };
    for (const auto& [content, complaint] : cases) {
        // The extra parentheses keep the comma in the capture list from splitting the macro's
        // arguments. The binding gets a name of its own in the capture because some compilers
        // refuse to capture structured bindings directly.
        EXPECT_THAT(([&, &scenery = content] { paint(scenery); }),
                    ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

TEST(TrackSymbol, CarsAreAboveADeckFromWellBeforeItUntilTheirTailsHaveLeft) {
    const TrackSymbol symbol{.name = "Track1", .overlays = {{"Deck", {280, 320}}}};
    const pugi::xml_document layout = parseXml(symbol.toXml(Road(loop())), "symbol");
    const pugi::xml_node deck = layout.select_node("//group[@name='carsContainer']/picture").node();
    std::vector<std::string> above;
    // Siblings are drawn in document order, so the groups after the deck picture are those whose
    // cars appear above it.
    for (pugi::xml_node part = deck.next_sibling("group"); part; part = part.next_sibling("group")) {
        above.emplace_back(part.attribute("name").value());
    }
    // These are the piece before the bridge, the bridge and the piece after it. The last straight,
    // at x 170, must not be among them.
    EXPECT_THAT(above, testing::UnorderedElementsAre("LinearTrackBrick562382", "LinearTrackBrick392382",
                                                     "LinearTrackBrick270382"));
    EXPECT_TRUE(layout.select_node("//picture/preceding-sibling::group[@name='LinearTrackBrick300500']"));
    EXPECT_FALSE(deck.previous_sibling("group").attribute("name")) << "a spacer catches cars that overshoot";
    EXPECT_EQ(deck.attribute("phone.x").as_double(), 302.5);
    EXPECT_EQ(deck.attribute("phone.y").as_double(), 325);

    // Here the piece that leads to the bridge has level -1 and the bridge has level 1, and such a
    // jump must be refused.
    EXPECT_THAT([&] { symbol.toXml(Road(loop(-1))); },
                ThrowsMessage<std::runtime_error>(HasSubstr("two levels")));
}

} // namespace
} // namespace rampiro::baker::track
