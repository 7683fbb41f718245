#pragma once

#include "com/project/ServerServices.hpp"
#include "robot/Robot.hpp"

namespace rampiro {

/// The robot as a player of the messaging edition.
class Contestant : public Robot {
public:
    explicit Contestant(headless::DrivenHost& host) : Robot(host), _host(host) {}

    /// What the dialog says; empty while it is closed, and the title alone for its two panels.
    std::string dialog() const;
    bool dialogSays(std::string_view words) const { return dialog().find(words) != std::string::npos; }

    /// Waits for the dialog to offer a button of that label, and presses it.
    void press(std::string_view label);

    /// With the chooser up.
    void chooseTrack(int trackId);
    void register_(const ServerServices::Applicant& applicant);
    void logIn(std::string_view username, std::string_view password);

    /// Waits for the countdown, and then drives for so many frames or to the end: as fast as that on the
    /// straights, in pixels a tick, and without sliding.
    void race(double topSpeed, int frames = 35 * 600);

private:
    void await(const headless::DrivenHost::Condition& condition, const std::string& what);

    headless::DrivenHost& _host;
};

} // namespace rampiro
