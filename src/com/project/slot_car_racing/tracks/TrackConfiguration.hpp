#pragma once

#include "com/project/slot_car_racing/tracks/bricks/TrackBrick.hpp"
#include "platform/data/Xml.hpp"

namespace rampiro {

/// Says what is wrong with a track's file, in words fit for its designer.
class BadTrackConfiguration : public std::runtime_error {
public:
    explicit BadTrackConfiguration(const std::string& fault)
        : std::runtime_error("[TrackController] " + fault) {}
};

/// Reads the XML that describes a track (docs/tracks.md), which must outlive it. Whatever could not be raced
/// throws BadTrackConfiguration.
class TrackConfiguration {
public:
    explicit TrackConfiguration(const Xml& root) : _root(root) {}

    int numberOfRails() const;
    int laps() const;

    /// In driving order, placed and turned, with as many lanes as TrackBrick::RAILS.
    std::vector<std::shared_ptr<TrackBrick>> buildBricks() const;

private:
    std::string setting(std::string_view group, std::string_view name) const;

    const Xml& _root;
};

} // namespace rampiro
