#pragma once

#include "framework/core/StaticOnly.hpp"
#include "framework/core/Value.hpp"

#include <map>

namespace rampiro {

class DisplayObject;

/// How a property set is applied.
struct SetOptions {
    using Setter = std::function<void(const Value& object, const std::string& key, const Value& value)>;

    bool onlyOwnProperties = false;   ///< skips what the object lacks, instead of throwing
    bool castingToTargetType = false; ///< converts to the kind of the present value
    std::map<std::string, Setter> functionsToSetSomeProperties;
};

/// Saved geometry of display objects, and the setting of many properties at once. A save is a record, and
/// goes with its object.
class Snapshot : public StaticOnly<Snapshot> {
public:
    static constexpr std::string_view FIRST_SAVE = "firstSave";

    static inline std::vector<std::string> settingsToSave{"x", "y", "width", "height"};

    /// Throws std::invalid_argument when the id is in use and is not to be overwritten.
    static void take(const DisplayObject& object, std::string_view id = FIRST_SAVE, const Value& extra = {},
                     bool overwrite = false);

    /// Null when there is none.
    static Value get(const DisplayObject& object, std::string_view id = FIRST_SAVE);

    static void clear();
    static void clearItem(const DisplayObject& object);
    static void clearItemSave(const DisplayObject& object, std::string_view id);
    static void clearItemsSaves(const std::vector<DisplayObject*>& objects);

    /// Sets the fields of a record on an object, or on each of a list. A value such as
    /// `{relative: "+", value: 10}` is combined with the present one, by "+", "-", "*" or "/".
    static void set(const Value& objects, const Value& properties, const SetOptions& options = {});
};

} // namespace rampiro
