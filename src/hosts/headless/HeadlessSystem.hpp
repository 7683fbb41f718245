#pragma once

#include "hosts/native/NativeSystem.hpp"

#include <algorithm>
#include <cmath>

namespace rampiro::headless {

/// A machine whose time stands still until it is set, and which only notes what it is asked to do.
class HeadlessSystem : public native::NativeSystem {
public:
    struct OpenedAddress {
        std::string url;
        std::string window;
    };

    using NativeSystem::NativeSystem;

    // What the game has asked for.
    std::vector<std::string> traces;
    std::vector<std::string> reports;
    std::vector<OpenedAddress> opened;
    std::optional<TextInput> textInput;
    bool handCursor = false;
    std::optional<int> exitCode;

    // What the game will be told.
    std::map<std::string, std::string, std::less<>> pageFunctions; ///< their results, by path
    std::int64_t timeZoneOffset = 0;                               ///< in milliseconds
    bool opensAddresses = true;

    void setClock(double moment) { _clock = std::max(_clock, moment); }

    /// The date goes on from there with the clock.
    void setDate(std::int64_t date) { _startDate = date - std::llround(_clock); }

    double clock() const override { return _clock; }
    std::int64_t date() const override { return _startDate + std::llround(_clock); }
    std::int64_t localTimeOffset() const override { return timeZoneOffset; }

    std::optional<std::string> callPage(std::string_view function) override {
        const auto found = pageFunctions.find(function);
        return found != pageFunctions.end() ? std::optional(found->second) : std::nullopt;
    }

    void trace(std::string_view line) override { traces.emplace_back(line); }
    void report(std::string_view line) override { reports.emplace_back(line); }

    bool open(const std::string& url, const std::string& window) override {
        opened.push_back({url, window});
        return opensAddresses;
    }

    void setTextInput(const std::optional<TextInput>& field) override { textInput = field; }
    void setHandCursor(bool hand) override { handCursor = hand; }
    void exit(int code) override { exitCode = code; }

private:
    double _clock = 0;
    std::int64_t _startDate = 1'718'193'600'000; // noon on Wednesday, 12 June 2024
};

} // namespace rampiro::headless
