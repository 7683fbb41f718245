/*
 * Pairs the name of a value's class with a test for membership. A class made from a kind tests the
 * kind alone. For a live object, getClass() captures the name of its run-time type, and the test
 * compares that with the other value's class name.
 */
#include "framework/core/Class.hpp"

namespace rampiro {

namespace {

std::string nameOf(Value::Kind kind) {
    switch (kind) {
    case Value::Kind::Boolean: return "Boolean";
    case Value::Kind::Number: return "Number";
    case Value::Kind::Text: return "String";
    case Value::Kind::List: return "List";
    case Value::Kind::Function: return "Function";
    case Value::Kind::Object: return "EventDispatcher";
    default: return "Record";
    }
}

} // namespace

Class::Class(Value::Kind kind)
    : Class(nameOf(kind), [kind](const Value& value) { return value.kind() == kind; }) {}

Class getClass(const Value& value) {
    const EventDispatcher* object = value.object();
    if (object == nullptr) {
        // A reference whose object is gone also comes here, and is classed as a record.
        return Class(value.isNull() ? Value::Kind::Record : value.kind());
    }
    const std::string name = unqualifiedName(typeid(*object));
    return {name, [name](const Value& other) { return getClassName(other) == name; }};
}

std::string getClassName(const Value& value) {
    return getClass(value).name();
}

bool checkIfIsDynamic(const Value& value) {
    return value.kind() == Value::Kind::Record;
}

} // namespace rampiro
