#pragma once

#include "com/project/slot_car_racing/tracks/TrackView.hpp"

namespace rampiro {

/// The class of every track symbol. The symbol "Track7" finds its bricks in the library's text
/// "Track7Configuration".
class Track : public TrackView {
public:
    /// The rails of a track by its symbol's name, without building it. Throws BadTrackConfiguration.
    static int NUMBER_OF_RAILS(std::string_view symbolName);

    explicit Track(const Placement& placement);

protected:
    void setXMLTrack() override;

private:
    std::string _symbolName;
};

} // namespace rampiro
