#pragma once

#include "robot/Robot.hpp"

#include <filesystem>

namespace rampiro::sheets {

/// Plays through the game by touches and saves a numbered picture of each screen and state on the way.
class Tour {
public:
    Tour(headless::HeadlessHost& host, std::filesystem::path folder)
        : _host(host), _robot(host), _folder(std::move(folder)) {}

    void run(const GameOptions& options);

private:
    void visitHome();
    void chooseAlone();
    void raceAlone();
    void raceTogether();
    void leaveRace();
    void leaveTo(std::string_view address);

    // TourOnline.cpp, with the server's replies scripted
    void visitCharts();
    void chooseOpponent();
    void readNotices();

    void shoot(std::string_view title);

    /// With a finger on a button, which is then taken away without pressing it.
    void shootHeld(std::string_view button, std::string_view title);

    headless::HeadlessHost& _host;
    Robot _robot;
    std::filesystem::path _folder;
    int _shots = 0;
};

} // namespace rampiro::sheets
