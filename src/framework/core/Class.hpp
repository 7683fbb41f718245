#pragma once

#include "framework/core/Value.hpp"
#include "platform/core/Trace.hpp"

namespace rampiro {

/// A class as a value: one of the kinds of Value, or a class of objects.
class Class {
public:
    explicit Class(Value::Kind kind);

    template <std::derived_from<EventDispatcher> T>
    static Class of() {
        return {unqualifiedName(typeid(T)),
                [](const Value& value) { return dynamic_cast<T*>(value.object()) != nullptr; }};
    }

    const std::string& name() const { return _name; }

    /// Subclasses count, except for the class of an object as getClass() gives it: C++ cannot tell what
    /// derives from a type that is only known at run time.
    bool hasInstance(const Value& value) const { return _hasInstance(value); }

    friend bool operator==(const Class& a, const Class& b) { return a._name == b._name; }

private:
    friend Class getClass(const Value& value);

    Class(std::string name, std::function<bool(const Value&)> hasInstance)
        : _name(std::move(name)), _hasInstance(std::move(hasInstance)) {}

    std::string _name;
    std::function<bool(const Value&)> _hasInstance;
};

using Classes = std::vector<Class>;

/// Null counts as a record.
Class getClass(const Value& value);
std::string getClassName(const Value& value);

/// Whether the value takes fields that it does not have yet.
bool checkIfIsDynamic(const Value& value);

} // namespace rampiro
