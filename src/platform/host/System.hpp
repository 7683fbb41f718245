#pragma once

#include "platform/geom/Rectangle.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rampiro {

/// What does not change during a run.
struct SystemFacts {
    std::string playerType; ///< "StandAlone" for a program, "PlugIn" in a web page
    std::string version;    ///< begins with the kind of machine; "AND", "IOS" and "QNX" are the devices
    std::string domain;     ///< that serves the page; "localhost" for a program
    std::string moduleUrl;  ///< of the outermost module
    std::vector<std::string> languages; ///< the user's, most preferred first, such as "it-IT"
    std::map<std::string, std::string> launchParameters;
    bool turnsWithDevice = false;
};

/// The field that is being edited.
struct TextInput {
    Rectangle area; ///< on the stage
    std::string text;
    int maxChars = 0; ///< 0 for no limit
    bool masked = false;
};

class System {
public:
    virtual ~System() = default;

    virtual const SystemFacts& facts() const = 0;

    /// Milliseconds since the host started; never goes back.
    virtual double clock() const = 0;

    /// Milliseconds since 1970, and how many of them local time is ahead.
    virtual std::int64_t date() const = 0;
    virtual std::int64_t localTimeOffset() const = 0;

    /// In bytes.
    virtual std::size_t privateMemory() const = 0;

    /// A heading line, then one line "\tat package::Class/function()" a frame, the caller of this function
    /// first; a constructor reads "package::Class()". Empty except in a debug build.
    virtual std::string callStack() const = 0;

    /// The result of a function of the hosting page, named by its path; none without a page.
    virtual std::optional<std::string> callPage(std::string_view function) = 0;

    /// A line for developers, and a line that the player should be able to find.
    virtual void trace(std::string_view line) = 0;
    virtual void report(std::string_view line) = 0;

    /// The address has been checked by openUrl(). False when nothing could open it.
    virtual bool open(const std::string& url, const std::string& window) = 0;

    /// Raises the keyboard for a field, or with none lowers it.
    virtual void setTextInput(const std::optional<TextInput>& field) = 0;
    virtual void setHandCursor(bool hand) = 0;

    /// Ends the run once the current event has been handled.
    virtual void exit(int code) = 0;
};

} // namespace rampiro
