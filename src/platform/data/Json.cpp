/*
 * Parses and writes JSON and reads single values from it, answering with none or null where a
 * value is missing or of the wrong kind. asInt narrows what asInt64 gives, which reads texts
 * through asText and parseNumber.
 */
#include "platform/data/Json.hpp"

#include "platform/core/Strings.hpp"

#include <cmath>
#include <limits>

namespace rampiro {

std::optional<Json> parseJson(std::string_view text) {
    // Copying and writing a value recurse, so its depth is bounded here, where it comes in.
    constexpr int MAX_DEPTH = 64;
    // Discarding a nested value can still leave a valid document around it, so the flag records
    // that the whole must be refused.
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > MAX_DEPTH;
        return !tooDeep;
    };
    Json value = Json::parse(text, watchDepth, false);
    if (tooDeep || value.is_discarded()) {
        return std::nullopt;
    }
    return std::make_optional<Json>(std::move(value));
}

std::string writeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, std::string_view name) {
    // Static, so that the returned reference stays valid. A null has no members either, so lookups
    // can be chained without checks between them.
    static const Json none;
    const auto found = object.find(name);
    return found == object.end() ? none : *found;
}

std::optional<std::string> asText(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number()) {
        return value.is_number_float() ? numberToString(value.get<double>()) : value.dump();
    }
    return std::nullopt;
}

std::optional<std::int64_t> asInt64(const Json& value) {
    constexpr double LIMIT = 0x1p63;
    const std::optional<double> number =
        value.is_number() ? value.get<double>() : parseNumber(asText(value).value_or(""));
    // Written as a negated comparison so that NaN fails too.
    if (!number || !(std::abs(*number) < LIMIT)) {
        return std::nullopt;
    }
    // Integers skip the double, which would round 9007199254740993 to 9007199254740992.
    return value.is_number_integer() ? value.get<std::int64_t>() : static_cast<std::int64_t>(*number);
}

std::optional<int> asInt(const Json& value) {
    const std::optional<std::int64_t> number = asInt64(value);
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

} // namespace rampiro
