#pragma once

#include "platform/core/Runtime.hpp"

#include <filesystem>

namespace rampiro::desktop {

struct DesktopOptions {
    std::string title;
    std::function<Size(Size screen)> stageSize;
    std::filesystem::path dataFolder;
    std::map<std::string, std::string> launchParameters;
    std::string icon; ///< a picture of the library, which the window takes on once its module has loaded
    bool fullscreen = false;
    bool verbose = false; ///< writes the debug output to the terminal
};

/// The platform in a window, with sound, the network and stores on the disk. It owns the runtime. Between
/// events and deadlines it sleeps, and it draws only after a frame in which something has changed.
class DesktopHost {
public:
    /// Opens the window. Throws std::runtime_error when there is no display.
    explicit DesktopHost(const DesktopOptions& options);
    ~DesktopHost();

    Runtime& runtime();

    /// Builds the root of one of the game's modules on the stage. Throws std::runtime_error, in words fit for
    /// the player, when the file is missing or damaged.
    void launch(const std::string& modulePath);

    /// Waits and works in turn, until the game or the player ends the run. Answers the exit code.
    int run();

    /// Sleeps until there is an event or the next deadline.
    void wait();

    /// Moves the clock on to the next deadline instead, for a tool that has many races to get through.
    void skipWait();

    /// Handles the events and replies that have come, and runs and draws what is due.
    void work();

private:
    struct Machine;

    std::unique_ptr<Machine> _machine;
};

} // namespace rampiro::desktop
