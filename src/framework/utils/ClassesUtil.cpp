/*
 * Checks values against a list of classes and hands a set of properties to Snapshot for those that
 * match. Both walks over a collection look only at its direct entries and rest on the single-value
 * test. An empty class list matches nothing, so it changes nothing.
 */
#include "framework/utils/ClassesUtil.hpp"

#include "framework/display/Snapshot.hpp"

#include <algorithm>

namespace rampiro {

bool ClassesUtil::isOneOf(const Value& value, const Classes& classes) {
    return std::any_of(classes.begin(), classes.end(),
                       [&](const Class& one) { return one.hasInstance(value); });
}

std::optional<std::string> ClassesUtil::thereIsOneOfIn(const Value& collection, const Classes& classes) {
    for (const auto& [key, entry] : collection.fields()) {
        if (isOneOf(entry, classes)) {
            // The order of fields() decides which match counts as the first.
            return key;
        }
    }
    return std::nullopt;
}

void ClassesUtil::applyChangeIfIsOneOf(const Value& value, const Value& properties, const Classes& classes) {
    if (isOneOf(value, classes)) {
        Snapshot::set(value, properties);
    }
}

void ClassesUtil::applyChangeAtAllOf(const Value& collection, const Value& properties,
                                     const Classes& classes) {
    for (const auto& [key, entry] : collection.fields()) {
        applyChangeIfIsOneOf(entry, properties, classes);
    }
}

} // namespace rampiro
