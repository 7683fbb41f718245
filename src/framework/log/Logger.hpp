#pragma once

#include "framework/core/StaticOnly.hpp"
#include "framework/core/Value.hpp"

namespace rampiro {

/// What a listing of the call stack shows.
struct CallStackSettings {
    bool includePackages = false;
    bool includeClasses = true;
    bool includeFunctions = true;
    bool includeConstructors = true;
    int dontTraceLast = 0;  ///< frames skipped next to the listing itself
    int traceOnlyLast = -1; ///< frames listed; -1 or 0 for all
    std::vector<std::string> excludeFunctions;
    std::vector<std::string> excludePackages;
    std::vector<std::string> excludeClasses;
    std::optional<bool> traceSeparator; ///< a heading; unless stated, logCaller() alone does without
};

struct StackFrame {
    std::string package;
    std::string className;
    std::string function;
    bool isConstructor = false;
};

/// Lines for developers, written to the debug output and never to a file. Nothing here throws. Most callers
/// want the functions of log.hpp.
class Logger : public StaticOnly<Logger> {
public:
    using Names = std::vector<std::string>;

    static inline std::string point = "•";
    static inline std::string join = " , ";
    static inline std::string punct = "\t";
    static inline std::string introductory = "   ";
    static inline std::string objDiv = ":";
    static inline std::string alarmStr = "** ATTENTION **";
    static inline bool disablePoint = false;

    /// Takes the lines instead of the debug output.
    static inline std::function<void(const std::string&)> whereSend;

    static inline Names permanentExcludePackages;
    static inline Names permanentExcludeClasses;
    static inline Names permanentExcludeFunctions{"dispatchEventFunction()"};
    static inline CallStackSettings defaultSettings;

    template <typename... Values>
    static void log(const Values&... values) {
        writeLine(Value::List{Value(values)...});
    }

    static std::string joinParams(const Value::List& values);
    static void alarm(std::string_view text);

    /// Nothing is written with more than nine tabs.
    static void logTabs(int tabs, const Value& value);

    /// Dumps a value down to a depth. Each entry that has one of the attributes shows it too.
    static void obj(const Value& value, int depth = 0, const Names& attributes = {},
                    bool onlyAttributes = false);

    /// One line an item, with its values of those names.
    static void attributes(const Value& items, const Names& names);

    /// Lists the call stack, which only a debug build knows.
    static void functions(const CallStackSettings& settings = defaultSettings);
    static StackFrame splitFunction(std::string_view frame);
    static void logFunctionInfo(const Value& value, const CallStackSettings& settings = defaultSettings);

    /// The entries of a dump without its heading, and nothing below them.
    static void traceObj(const Value& record) { traceObj(record, Dump{}, 0); }

private:
    struct Dump {
        int levelToTrace;
        Names traceAttributes;
        bool traceOnlyAttributes;
    };

    static void writeLine(const Value::List& values);
    static void traceObj(const Value& record, const Dump& dump, int levelTracing);
};

} // namespace rampiro
