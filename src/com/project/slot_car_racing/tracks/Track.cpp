/*
 * Fetches a track's XML from the library by its symbol's name and hands it to the controller, or
 * reads just the number of rails from it.
 */
#include "com/project/slot_car_racing/tracks/Track.hpp"

#include "com/project/slot_car_racing/tracks/TrackConfiguration.hpp"
#include "platform/library/Library.hpp"

namespace rampiro {
namespace {

Xml configurationOf(std::string_view symbolName) {
    const std::string name = std::string(symbolName) + "Configuration";
    const std::optional<std::string_view> text = Library::current().text(name);
    if (!text) {
        throw BadTrackConfiguration("the library has no " + name);
    }
    return Xml::parse(*text);
}

} // namespace

int Track::NUMBER_OF_RAILS(std::string_view symbolName) {
    return TrackConfiguration(configurationOf(symbolName)).numberOfRails();
}

Track::Track(const Placement& placement)
    : TrackView(placement), _symbolName(placement.contents->attribute("name").value_or("")) {}

void Track::setXMLTrack() {
    // The XML goes into the model first, because buildTrack() reads it there and
    // TrackConfiguration keeps a reference to it.
    controller->model.trackConfigurationXML = configurationOf(_symbolName);
    controller->buildTrack();
}

} // namespace rampiro
