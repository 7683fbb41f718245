/*
 * Copies, merges, edits and searches records through their fields. Copying and searching recurse,
 * and both ask descends() before each step down, which applies the caller's limit and stops
 * endless nesting. The merges build on the copy, and the search on matchObjects(), which compares
 * either texts or loosely equal values.
 */
#include "framework/utils/ObjectUtil.hpp"

#include <stdexcept>

namespace rampiro {

namespace {

/// Whether a walk with that limit goes on from one level to the next.
bool descends(int level, int limit) {
    // Checked before the limit, so that a walk over every level also ends when a record holds
    // itself.
    if (level >= Value::MAX_DEPTH) {
        throw std::invalid_argument("[ObjectUtil] a record holds itself or is nested too deep");
    }
    return limit == ObjectUtil::EVERY_LEVEL || level < limit;
}

Value duplicate(const Value& record, int level, int limit) {
    Value::Fields fields = record.fields();
    for (auto& [key, value] : fields) {
        // With a limit of 0 nested records stay shared with the source; with 1 the direct ones are
        // copied and those inside them are shared.
        if (value.hasKeys() && descends(level, limit)) {
            value = duplicate(value, level + 1, limit);
        }
    }
    return Value::record(std::move(fields));
}

std::optional<Value> findHolder(const Value& haystack, const Value& needle, bool asText, int level,
                                int limit) {
    for (const auto& [key, entry] : haystack.fields()) {
        const bool matches = !entry.isNull() && ObjectUtil::matchObjects(entry, needle, asText);
        // The inner result serves only as a yes or no: a search for 5 in {x: {y: 5}} gives back
        // {y: 5}, the entry of the outermost record. Null entries never match.
        if (matches || (entry.hasKeys() && descends(level, limit) &&
                        findHolder(entry, needle, asText, level + 1, limit))) {
            return entry;
        }
    }
    return std::nullopt;
}

} // namespace

Value ObjectUtil::duplicateObjects(const Value& record, int levelToCopy) {
    return duplicate(record, 0, levelToCopy);
}

Value ObjectUtil::deleteFields(const Value& record, const Names& names, bool copy) {
    Value result = copy ? duplicateObjects(record) : record;
    for (const std::string& name : names) {
        result.erase(name);
    }
    return result;
}

Value ObjectUtil::addObjectProperties(const Value& first, const Value& second, bool copyFirst) {
    Value merged = duplicateObjects(first, copyFirst ? EVERY_LEVEL : 0);
    for (const auto& [key, value] : second.fields()) {
        merged.set(key, value);
    }
    return merged;
}

Value ObjectUtil::addObjectsProperties(const Value& first, const Value& second) {
    if (first.isNull() || second.isNull()) {
        // When both are null, the answer is null too.
        return second.isNull() ? first : second;
    }
    Value::List merged;
    // The next key is the number of entries merged so far, so the walk ends at the first index
    // that both lack. With two entries against three, the third is taken over as it is, without a
    // copy.
    for (std::string key = "0"; first.has(key) || second.has(key); key = std::to_string(merged.size())) {
        if (first.has(key) && second.has(key)) {
            merged.push_back(addObjectProperties(first[key], second[key]));
        } else {
            merged.push_back(first.has(key) ? first[key] : second[key]);
        }
    }
    return Value::list(std::move(merged));
}

void ObjectUtil::swapProperties(const Value& a, const Value& b, const Names& names) {
    for (const std::string& name : names) {
        // Kept before a.set() overwrites it, as b needs the old value.
        const Value kept = a[name];
        a.set(name, b[name]);
        b.set(name, kept);
    }
}

bool ObjectUtil::matchObjects(const Value& a, const Value& b, bool compareAsText) {
    return compareAsText ? a.toString() == b.toString() : a.looselyEquals(b);
}

std::optional<Value> ObjectUtil::existIn(const Value& haystack, const Value& needle, bool compareAsText,
                                         int depth) {
    if (matchObjects(haystack, needle, compareAsText)) {
        return haystack;
    }
    return findHolder(haystack, needle, compareAsText, 0, depth);
}

} // namespace rampiro
