#pragma once

#include "platform/geom/Color.hpp"
#include "platform/geom/Point.hpp"
#include "support/ChildProcess.hpp"
#include "support/TemporaryFolder.hpp"

namespace rampiro {

/// An X server of the test's own, on which this process and its children open their windows from now on. It
/// has no window manager, so a window as large as the screen covers it exactly.
class VirtualScreen {
public:
    explicit VirtualScreen(Size size);
    ~VirtualScreen();

    /// Has xdotool carry out a command, such as "mousemove 10 20 click 1", and waits until it has.
    void act(const std::string& command) const;

    Color pixelAt(Point point) const;

private:
    Size _size;
    TemporaryFolder _folder;
    ChildProcess _server;
};

} // namespace rampiro
