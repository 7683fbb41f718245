#pragma once

#include "framework/log/Logger.hpp"

namespace rampiro {

class DisplayObject;

/// Writes a line of texts, numbers, optionals and objects. A lone number is refused, so that this can never
/// be taken for the logarithm.
template <typename... Values>
requires(sizeof...(Values) != 1 || (!std::is_arithmetic_v<Values> && ...)) void log(const Values&... values) {
    Logger::log(values...);
}

void logObj(const Value& value, int depth = 0, const Logger::Names& attributes = {},
            bool onlyAttributes = false);

/// Names the function that called the one that this call stands in. Silent except in a debug build.
void logCaller(CallStackSettings settings = {});

/// One line of geometry an object.
void logBounds(const std::vector<const DisplayObject*>& objects);

template <std::derived_from<DisplayObject>... Objects>
void logBounds(const Objects&... objects) {
    logBounds(std::vector<const DisplayObject*>{&objects...});
}

} // namespace rampiro
