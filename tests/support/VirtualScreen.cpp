#include "support/VirtualScreen.hpp"

#include "platform/core/Strings.hpp"

#include <sanitizer/lsan_interface.h>

#include <csignal>
#include <fstream>

namespace rampiro {

VirtualScreen::VirtualScreen(Size size)
    : _size(size),
      _server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", _folder.path(), "-screen",
               "0", numberToString(size.width) + "x" + numberToString(size.height) + "x24"}) {
    // It says which display it took, after a complaint for each one that is in use.
    std::string line = _server.readLine();
    while (!parseInteger(line)) {
        if (line.empty()) {
            throw std::runtime_error("Xvfb did not start");
        }
        line = _server.readLine();
    }
    setenv("DISPLAY", (":" + line).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // D-Bus and the graphics driver keep memory that the leak checker would hold against any window.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
#ifdef __SANITIZE_ADDRESS__
    __lsan_disable();
#endif
}

VirtualScreen::~VirtualScreen() {
#ifdef __SANITIZE_ADDRESS__
    __lsan_enable();
#endif
    _server.end(SIGTERM);
}

void VirtualScreen::act(const std::string& command) const {
    ChildProcess xdotool(split("xdotool " + command, ' '));
    const std::string output = xdotool.readToEnd();
    if (xdotool.wait() != 0) {
        throw std::runtime_error("xdotool " + command + " failed: " + output);
    }
}

Color VirtualScreen::pixelAt(Point point) const {
    // The pixels are the end of the file, row after row.
    constexpr Color WITHOUT_PADDING = 0xFFFFFF;
    const double fromEnd = (_size.height - point.y) * _size.width - point.x;
    std::ifstream file(_folder.path() / "Xvfb_screen0", std::ios::binary);
    file.seekg(-static_cast<std::streamoff>(fromEnd * sizeof(Color)), std::ios::end);
    Color color = 0;
    file.read(reinterpret_cast<char*>(&color), sizeof color);
    return color & WITHOUT_PADDING;
}

} // namespace rampiro
