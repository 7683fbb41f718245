/*
 * Supplies time, terminal output, links and text input from the Linux desktop and SDL. Elapsed
 * time and calendar time come from separate clocks, and only the first includes skipped time.
 * Output goes to stderr: trace() obeys the verbose flag, while report() prints regardless.
 */
#include "hosts/desktop/DesktopSystem.hpp"

#include "hosts/desktop/Window.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

namespace rampiro::desktop {

using namespace std::chrono;

namespace {

/// In one piece, so that the lines of two threads do not mingle.
void printLine(std::string line) {
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

double DesktopSystem::clock() const {
    // The steady clock does not jump when the system time is set, so deadlines measured by it
    // hold.
    return duration<double, std::milli>(steady_clock::now() - _start).count() + _skipped;
}

std::int64_t DesktopSystem::date() const {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t DesktopSystem::localTimeOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, daylight saving included: 3600 becomes 3600000.
    return milliseconds(seconds(local.tm_gmtoff)).count();
}

void DesktopSystem::trace(std::string_view line) {
    if (_verbose) {
        printLine(std::string(line));
    }
}

void DesktopSystem::report(std::string_view line) {
    printLine("rampiro: " + std::string(line));
}

bool DesktopSystem::open(const std::string& url, const std::string& /*window*/) {
    std::string program = "xdg-open";
    std::string address = url;
    // The address is a single argument with no shell in between, so characters such as & reach the
    // program as they are. The list must end in null.
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return false;
    }
    // It may last as long as the browser that it starts.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    // This says only that the program started, not that it could show the address.
    return true;
}

void DesktopSystem::setTextInput(const std::optional<TextInput>& field) {
    if (!field) {
        SDL_StopTextInput();
        return;
    }
    const SDL_Rect area = _window.toWindow(field->area);
    // Set on each call, so the area follows the field even while input is already active.
    SDL_SetTextInputRect(&area);
    if (SDL_IsTextInputActive() == SDL_FALSE) {
        SDL_StartTextInput();
    }
}

void DesktopSystem::setHandCursor(bool hand) {
    _window.setHandCursor(hand);
}

} // namespace rampiro::desktop
