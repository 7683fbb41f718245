/*
 * Builds the XML layout of a track in memory and returns it as text. The order in which parts are
 * appended is the order of the layers, so the sequence of calls matters. The big picture comes
 * first, then the empty groups under the names given here, and last the cars' container with its
 * levels and lap texts. The nodes are light pugixml handles: passing them by value still edits the
 * one document.
 */
#include "baker/track/TrackSymbol.hpp"

#include "baker/track/Overpass.hpp"

#include <pugixml.hpp>

#include <sstream>

namespace rampiro::baker::track {
namespace {

// On the phone the cars draw themselves at these proportions inside an unscaled symbol.
constexpr float PHONE_SCALE = 0.9375F;
// Centres the scaled picture: the corner (1280, 800) lands at (1240, 775), which leaves the same
// 40 and 25 units on the far sides.
constexpr Vec PHONE_OFFSET{40, 25};

constexpr int LAP_TEXT_POINTS = 22;

pugi::xml_node addPart(pugi::xml_node parent, const char* kind, const std::string& name = {}) {
    pugi::xml_node part = parent.append_child(kind);
    if (!name.empty()) {
        part.append_attribute("name") = name.c_str();
    }
    return part;
}

void place(pugi::xml_node part, Vec at) {
    const Vec onPhone = at * PHONE_SCALE + PHONE_OFFSET;
    part.append_attribute("x") = at.x;
    part.append_attribute("y") = at.y;
    part.append_attribute("phone.x") = onPhone.x;
    part.append_attribute("phone.y") = onPhone.y;
    part.append_attribute("phone.scale") = PHONE_SCALE;
}

void addPicture(pugi::xml_node parent, const TrackSymbol::Picture& picture, const std::string& name = {}) {
    pugi::xml_node part = addPart(parent, "picture", name);
    part.append_attribute("source") = picture.source.c_str();
    place(part, picture.at);
}

void addLapText(pugi::xml_node parent, int number, Vec centre) {
    pugi::xml_node text = addPart(parent, "text", "info" + std::to_string(number));
    // Parts are placed by their top left corner, so half the size is taken off the centre.
    place(text, centre - Road::LAP_TEXT_SIZE * 0.5F);
    text.append_attribute("width") = Road::LAP_TEXT_SIZE.x;
    text.append_attribute("height") = Road::LAP_TEXT_SIZE.y;
    text.append_attribute("size") = LAP_TEXT_POINTS;
    text.append_attribute("color") = "#FFFFFF";
    text.append_attribute("plate") = "LapTextPlate";
    text.append_attribute("align") = "center";
    for (const char* flag : {"bold", "middle", "shrink"}) {
        text.append_attribute(flag) = true;
    }
}

void addLevels(pugi::xml_node cars, const Road& road, const std::vector<TrackSymbol::Picture>& overlays) {
    // Sets drop the repeated depth names of bricks that share one, so each name gets a single
    // group. A name that is in the upper set must not appear below the overlays as well.
    const std::set<std::string> upper = Overpass::upperBricks(road);
    std::set<std::string> lower;
    for (const Brick& brick : road.bricks()) {
        if (!upper.contains(brick.depthName)) {
            lower.insert(brick.depthName);
        }
    }
    for (const std::string& name : lower) {
        addPart(cars, "group", name);
    }
    // A car that comes from below lands one place too high for a tick: on this spacer, not over a deck.
    addPart(cars, "group");
    for (const TrackSymbol::Picture& overlay : overlays) {
        addPicture(cars, overlay);
    }
    for (const std::string& name : upper) {
        addPart(cars, "group", name);
    }
}

} // namespace

std::string TrackSymbol::toXml(const Road& road) const {
    pugi::xml_document document;
    pugi::xml_node symbol = addPart(document.append_child("layouts"), "symbol", name);
    symbol.append_attribute("class") = "Track";
    if (!bigPicture.empty()) {
        addPicture(symbol, {bigPicture, {}}, "trackBitmap");
    }
    addPart(symbol, "group", "trackBricks");
    addPart(symbol, "group", "drawingBoard");
    const pugi::xml_node cars = addPart(symbol, "group", "carsContainer");
    // Without overlays there is nothing to pass under, so the container holds only the lap texts.
    if (!overlays.empty()) {
        addLevels(cars, road, overlays);
    }
    int number = 0;
    for (const Vec centre : road.lapTexts()) {
        // Counts from 1, so the names are info1, info2 and so on, in the road's order. Coming
        // after the levels, the texts lie above them.
        addLapText(cars, ++number, centre);
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

} // namespace rampiro::baker::track
