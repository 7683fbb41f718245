#pragma once

#include "framework/core/StaticOnly.hpp"
#include "framework/core/Value.hpp"

namespace rampiro {

/// Copies, merges and searches records. A null record is walked as an empty one. A record that holds itself,
/// or any nesting beyond Value::MAX_DEPTH, throws std::invalid_argument instead of being walked for ever.
class ObjectUtil : public StaticOnly<ObjectUtil> {
public:
    using Names = std::vector<std::string>;

    static constexpr int EVERY_LEVEL = -1;

    /// Always a record, even of a list. What lies below `levelToCopy` is shared with the source.
    static Value duplicateObjects(const Value& record, int levelToCopy = EVERY_LEVEL);

    /// Gives back the record that it worked on.
    static Value deleteFields(const Value& record, const Names& names, bool copy = false);

    /// A new record with the fields of both; the second's win.
    static Value addObjectProperties(const Value& first, const Value& second, bool copyFirst = false);

    /// The same, entry by entry, for two lists.
    static Value addObjectsProperties(const Value& first, const Value& second);

    static void swapProperties(const Value& a, const Value& b, const Names& names);
    static bool isEmpty(const Value& record) { return !record.hasKeys(); }
    static bool matchObjects(const Value& a, const Value& b, bool compareAsText = true);

    /// The haystack when it is the needle itself, else its first entry that is or holds the needle.
    static std::optional<Value> existIn(const Value& haystack, const Value& needle, bool compareAsText = true,
                                        int depth = EVERY_LEVEL);
};

} // namespace rampiro
