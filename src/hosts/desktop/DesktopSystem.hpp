#pragma once

#include "hosts/native/NativeSystem.hpp"

#include <chrono>

namespace rampiro::desktop {

class Window;

/// The real clock, the terminal and the desktop around the window. report() may be called from any thread.
class DesktopSystem : public native::NativeSystem {
public:
    DesktopSystem(SystemFacts facts, Window& window, bool verbose)
        : NativeSystem(std::move(facts)), _window(window), _verbose(verbose) {}

    /// None until the game or the player has asked to leave.
    std::optional<int> exitCode() const { return _exitCode; }

    /// Moves the clock on.
    void skip(double milliseconds) { _skipped += milliseconds; }

    double clock() const override;
    std::int64_t date() const override;
    std::int64_t localTimeOffset() const override;
    void trace(std::string_view line) override;
    void report(std::string_view line) override;
    bool open(const std::string& url, const std::string& window) override;
    void setTextInput(const std::optional<TextInput>& field) override;
    void setHandCursor(bool hand) override;
    void exit(int code) override { _exitCode = code; }

private:
    Window& _window;
    bool _verbose;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    double _skipped = 0;
    std::optional<int> _exitCode;
};

} // namespace rampiro::desktop
