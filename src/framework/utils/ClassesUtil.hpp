#pragma once

#include "framework/core/Class.hpp"
#include "framework/core/StaticOnly.hpp"

namespace rampiro {

/// Tests of membership in any of several classes, and property sets for the members. A collection is a list
/// or a record.
class ClassesUtil : public StaticOnly<ClassesUtil> {
public:
    template <typename... Members>
    static Classes getClassesArray() {
        return {Class::of<Members>()...};
    }

    static bool isOneOf(const Value& value, const Classes& classes);

    /// The key of the first such entry, or none.
    static std::optional<std::string> thereIsOneOfIn(const Value& collection, const Classes& classes);

    static void applyChangeIfIsOneOf(const Value& value, const Value& properties, const Classes& classes);
    static void applyChangeAtAllOf(const Value& collection, const Value& properties, const Classes& classes);
};

} // namespace rampiro
