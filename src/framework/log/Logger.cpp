/*
 * Builds lines of text from values, object dumps and the call stack, and sends them through
 * writeLine(), which adds the bullet and picks the receiver. The listings run on the same log() as
 * single lines, so they switch the shared disablePoint flag for their duration to keep bullets off
 * their entries. A dump recurses through traceObj(), with logTabs() indenting each level. A stack
 * listing takes the stack as text, cuts it into lines, and lets splitFunction() and the exclusion
 * lists decide what is shown.
 */
#include "framework/log/Logger.hpp"

#include "framework/core/Class.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Strings.hpp"

#include <algorithm>
#include <utility>

namespace rampiro {

namespace {

// Limits the indent, and through obj() the depth of recursion as well.
constexpr int MAX_TABS = 9;

/// The heading of the call stack's text, and the frame of Logger::functions.
constexpr int OWN_STACK_LINES = 2;

/// Turns the bullet off or on for a listing, and back on when that ends.
class Bullet {
public:
    explicit Bullet(bool shown) { Logger::disablePoint = !shown; }
    // A copy would turn the bullet back on when it was destroyed, in the middle of the listing.
    Bullet(const Bullet&) = delete;
    Bullet& operator=(const Bullet&) = delete;
    ~Bullet() { Logger::disablePoint = false; }
};

bool isListed(const std::string& name, const Logger::Names& always, const Logger::Names& thisTime) {
    return std::count(always.begin(), always.end(), name) +
               std::count(thisTime.begin(), thisTime.end(), name) >
           0;
}

// Names must match in full. A function's name keeps its parentheses, as splitFunction() leaves
// them on, so an exclusion has to be written like "dispatchEventFunction()".
bool isLeftOut(const StackFrame& frame, const CallStackSettings& settings) {
    return isListed(frame.package, Logger::permanentExcludePackages, settings.excludePackages) ||
           isListed(frame.className, Logger::permanentExcludeClasses, settings.excludeClasses) ||
           isListed(frame.function, Logger::permanentExcludeFunctions, settings.excludeFunctions) ||
           (frame.isConstructor && !settings.includeConstructors);
}

std::string describe(const StackFrame& frame, const CallStackSettings& settings) {
    return (settings.includePackages ? frame.package + " :: " : "") +
           (settings.includeClasses ? frame.className + " / " : "") +
           (settings.includeFunctions ? frame.function : "");
}

std::string attributeOf(const Value& value, const std::string& name) {
    return " " + name + ":" + value[name].toString();
}

} // namespace

std::string Logger::joinParams(const Value::List& values) {
    std::string line;
    for (const Value& value : values) {
        const std::string text = value.isNull() ? "(null)" : value.toString();
        // An empty text is shown as a pair of quotes, so the line is empty only before the first
        // value and no separator gets lost. Null, an empty text and 5 give: (null) , "" , 5
        line += (line.empty() ? "" : join) + (text.empty() ? "\"\"" : text);
    }
    return line;
}

void Logger::alarm(std::string_view text) {
    log(alarmStr + " " + std::string(text));
}

void Logger::logTabs(int tabs, const Value& value) {
    if (tabs > MAX_TABS) {
        return;
    }
    std::string indent;
    for (int i = 0; i < tabs; ++i) {
        indent += punct;
    }
    log(indent + value.toString());
}

void Logger::obj(const Value& value, int depth, const Names& attributes, bool onlyAttributes) {
    // The first remark goes to whatever toBoolean() refuses, not to null alone.
    const char* remark = !value.toBoolean() ? " (null)" : !value.hasKeys() ? " (empty)" : "";
    log(toUpperCase(getClassName(value)) + remark);

    const Bullet bullet(false);
    // Deeper levels would be dropped by logTabs() anyway. The cap also ends the recursion for a
    // value that contains itself, however large the depth asked for.
    traceObj(value, {std::min(depth, MAX_TABS + 1), attributes, onlyAttributes}, 0);
}

void Logger::attributes(const Value& items, const Names& names) {
    // A lone value is wrapped in a list of one, so that the loop serves both cases.
    const Value list = items.kind() == Value::Kind::List ? items : Value::list(Value::List(1, items));
    for (const auto& [index, item] : list.fields()) {
        std::string line = item.toString();
        for (const std::string& name : names) {
            line += attributeOf(item, name);
        }
        log(line);
    }
}

void Logger::functions(const CallStackSettings& settings) {
    const std::vector<std::string> lines = split(Runtime::current().host().system.callStack(), '\n');
    const int first = OWN_STACK_LINES + std::max(settings.dontTraceLast, 0);
    const int count = static_cast<int>(lines.size());
    const int end = settings.traceOnlyLast > 0 ? std::min(count, first + settings.traceOnlyLast) : count;

    const Bullet bullet(settings.traceOnlyLast == 1);
    // Must follow the Bullet, whose constructor has just set disablePoint. A listing of several
    // frames gets a heading in any case; traceSeparator decides only for a single frame.
    bool needsHeading = disablePoint || settings.traceSeparator.value_or(true);
    for (int i = first; i < end; ++i) {
        constexpr std::string_view AT = "at ";
        const std::string& line = lines[static_cast<std::size_t>(i)];
        const std::size_t at = line.find(AT);
        if (at == std::string::npos) {
            continue;
        }
        const StackFrame frame = splitFunction(line.substr(at + AT.size()));
        if (isLeftOut(frame, settings)) {
            continue;
        }
        // Written with the first frame that passes the filters, so a listing with none leaves no
        // lone heading. The exchange clears the flag, which keeps the heading from being repeated.
        if (std::exchange(needsHeading, false)) {
            log(point + " FUNCTIONS");
        }
        log((disablePoint ? introductory : "") + describe(frame, settings));
    }
}

// Splits "game::Car/drive()" into package "game", class "Car" and function "drive()". Without a
// slash the frame counts as a constructor: "game::Car()" gives class "Car" and function "Car()". A
// frame without "::" leaves the package empty.
StackFrame Logger::splitFunction(std::string_view frame) {
    StackFrame parts;
    if (const std::size_t colons = frame.find("::"); colons != std::string_view::npos) {
        parts.package = frame.substr(0, colons);
        frame.remove_prefix(colons + 2);
    }
    const std::size_t slash = frame.find('/');
    parts.isConstructor = slash == std::string_view::npos;
    if (parts.isConstructor) {
        parts.className = frame.substr(0, frame.find("()"));
        parts.function = parts.className + "()";
    } else {
        parts.className = frame.substr(0, slash);
        parts.function = frame.substr(slash + 1);
    }
    return parts;
}

void Logger::logFunctionInfo(const Value& value, const CallStackSettings& settings) {
    // With dontTraceLast at 0 the listing begins with this function's own frame.
    functions(settings);
    obj(value);
    log();
}

void Logger::writeLine(const Value::List& values) {
    // A call without values gives a truly empty line, which logFunctionInfo() uses as a separator.
    const std::string line = (values.empty() || disablePoint ? "" : point + " ") + joinParams(values);
    if (whereSend) {
        guarded([&] { whereSend(line); });
    } else {
        trace(line);
    }
}

void Logger::traceObj(const Value& record, const Dump& dump, int levelTracing) {
    for (const auto& [key, value] : record.fields()) {
        // An expanded entry shows no value of its own, as its entries follow one tab deeper. With
        // a depth of 1 and a holding b holding c, a expands at level 0, while b at level 1 is
        // written as a plain value.
        const bool expands = levelTracing < dump.levelToTrace && value.hasKeys();
        std::string line = introductory + " " + key + " ";
        if (!expands && !dump.traceOnlyAttributes) {
            line += objDiv + " " + value.toString();
        }
        for (const std::string& name : dump.traceAttributes) {
            line += value.has(name) ? attributeOf(value, name) : "";
        }
        logTabs(levelTracing, line);
        if (expands) {
            traceObj(value, dump, levelTracing + 1);
        }
    }
}

} // namespace rampiro
