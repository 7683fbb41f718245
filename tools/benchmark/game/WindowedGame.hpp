#pragma once

#include "hosts/desktop/DesktopHost.hpp"
#include "robot/Robot.hpp"
#include "server/Server.hpp"
#include "support/TemporaryFolder.hpp"

namespace rampiro::benchmark {

/// The game as the desktop program puts it together, in this process and with the robot at the controls. It
/// starts on the home screen with every track unlocked. The game's state is static, so there can be only one.
class WindowedGame : public headless::DrivenHost {
public:
    explicit WindowedGame(Size stageSize);

    Runtime& runtime() override { return _host.runtime(); }
    void launch(const std::string& modulePath) override { _host.launch(modulePath); }
    bool runUntil(const Condition& condition, double limitMilliseconds = 10'000) override;
    bool waitUntil(const Condition& condition, double limitMilliseconds = 10'000) override;

    Robot& robot() { return _robot; }

    /// In a hurry, runUntil() does not wait for the clock but moves it, and draws one frame in a hundred.
    void setHurry(bool hurry) { _hurry = hurry; }

    /// Turns the loop, never in a hurry, until a frame has been drawn. Answers the milliseconds spent awake.
    double runFrame();

    /// From the result screen, or any other with a back button.
    void goHome();

private:
    void hurryOn();

    TemporaryFolder _data;
    desktop::DesktopHost _host;
    server::Server _server;
    Robot _robot{*this};
    bool _hurry = false;
};

} // namespace rampiro::benchmark
