#pragma once

#include "robot/Contestant.hpp"
#include "robot/Friend.hpp"

#include <filesystem>

namespace rampiro::sheets {

/// Plays the messaging edition against a scripted friend and scripted services, and pictures every screen and
/// every kind of dialog.
class MessengerTour {
public:
    MessengerTour(headless::HeadlessHost& host, std::filesystem::path folder)
        : _host(host), _folder(std::move(folder)) {}

    void run();

private:
    void scriptServices();
    void startRace(int trackId);
    void saveResult();
    void shoot(std::string_view title);

    headless::HeadlessHost& _host;
    std::filesystem::path _folder;
    Contestant _player{_host};
    Friend _friend{Friend::Role::Invited};
    int _shots = 0;
};

} // namespace rampiro::sheets
