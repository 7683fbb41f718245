/*
 * Holds one dynamic value in a variant, and lets it be converted, compared and used as a set of
 * named fields. Lists, records and functions sit behind shared pointers and objects behind weak
 * references, so copies of a Value refer to the same contents. Named access tries the record
 * first, then the list, and finally the display properties of the object. Conversions rest on
 * kind(), which turns a lost object into null.
 */
#include "framework/core/Value.hpp"

#include "framework/core/Class.hpp"
#include "framework/core/DisplayProperty.hpp"
#include "platform/core/Strings.hpp"
#include "platform/display/DisplayObject.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace rampiro {

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

Value::Fields::iterator findField(Value::Fields& fields, std::string_view name) {
    return std::find_if(fields.begin(), fields.end(), [&](const auto& field) { return field.first == name; });
}

// Text that is no integer becomes -1 and finds nothing. In a list of three, "2" gives the last
// element and "3" gives null.
Value* findElement(Value::List& list, std::string_view name) {
    const int index = parseInteger(name).value_or(-1);
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

bool isSimple(Value::Kind kind) {
    return kind == Value::Kind::Boolean || kind == Value::Kind::Number || kind == Value::Kind::Text;
}

} // namespace

// A Value is a handle through which properties are set, whatever it was made from.
Value::Value(const EventDispatcher* object)
    : _held(WeakRef<EventDispatcher>(const_cast<EventDispatcher*>(object))) {}

Value Value::list(List elements) {
    Value value;
    value._held = std::make_shared<List>(std::move(elements));
    return value;
}

Value Value::record(Fields fields) {
    Value value;
    value._held = std::make_shared<Fields>(std::move(fields));
    return value;
}

Value Value::function(Function call) {
    Value value;
    value._held = std::make_shared<Function>(std::move(call));
    return value;
}

Value::Kind Value::kind() const {
    // The order of Kind has to match the order of the variant's types. An object can go away
    // later, so the kind is worked out afresh at each call.
    const auto held = static_cast<Kind>(_held.index());
    return held == Kind::Object && object() == nullptr ? Kind::Null : held;
}

bool Value::toBoolean() const {
    if (const auto* text = std::get_if<std::string>(&_held)) {
        // Only empty text is false, so "0" is true although its number is 0.
        return !text->empty();
    }
    // 0 and NaN are false; a list, record or function is true even when it is empty.
    return isSimple(kind()) ? toNumber() != 0 && !std::isnan(toNumber()) : !isNull();
}

double Value::toNumber() const {
    switch (kind()) {
    case Kind::Null: return 0;
    case Kind::Boolean: return std::get<bool>(_held) ? 1 : 0;
    case Kind::Number: return std::get<double>(_held);
    // Blank text counts as 0, while text that does not parse gives NaN.
    case Kind::Text: return trimmed(toString()).empty() ? 0 : parseNumber(toString()).value_or(NOT_A_NUMBER);
    default: return NOT_A_NUMBER;
    }
}

std::string Value::toString() const {
    std::vector<const List*> enclosing;
    return toString(enclosing);
}

// The vector holds the lists that are being joined, from the outside in. A list that meets itself
// there gives empty text instead of endless recursion: a list of 1, itself and 2 becomes "1,,2".
std::string Value::toString(std::vector<const List*>& enclosing) const {
    switch (kind()) {
    case Kind::Null: return "null";
    case Kind::Boolean: return toBoolean() ? "true" : "false";
    case Kind::Number: return numberToString(toNumber());
    case Kind::Text: return std::get<std::string>(_held);
    case Kind::Record:
    case Kind::Function: return "[object " + getClassName(*this) + "]";
    case Kind::Object: return object()->toString();
    case Kind::List: break;
    }

    const List* elements = shared<List>();
    std::string joined;
    if (std::find(enclosing.begin(), enclosing.end(), elements) == enclosing.end()) {
        enclosing.push_back(elements);
        for (const Value& element : *elements) {
            joined += (&element == elements->data() ? "" : ",") + element.toString(enclosing);
        }
        // Taken off again, so that one list can appear in full twice side by side.
        enclosing.pop_back();
    }
    return joined;
}

EventDispatcher* Value::object() const {
    const auto* reference = std::get_if<WeakRef<EventDispatcher>>(&_held);
    return reference ? reference->get() : nullptr;
}

Value::Fields Value::fields() const {
    if (const Fields* held = shared<Fields>()) {
        // A copy, so changes to the result do not reach the record.
        return *held;
    }
    // The elements of a list are named by their indexes, from "0"; other kinds give no fields.
    Fields indexed;
    if (const List* elements = shared<List>()) {
        for (const Value& element : *elements) {
            indexed.emplace_back(std::to_string(indexed.size()), element);
        }
    }
    return indexed;
}

bool Value::hasKeys() const {
    return (shared<Fields>() && !shared<Fields>()->empty()) || (shared<List>() && !shared<List>()->empty());
}

bool Value::has(std::string_view name) const {
    if (Fields* held = shared<Fields>()) {
        return findField(*held, name) != held->end();
    }
    if (List* elements = shared<List>()) {
        return findElement(*elements, name) != nullptr;
    }
    return DisplayProperty::find(object(), name) != nullptr;
}

Value Value::operator[](std::string_view name) const {
    // Past this check the lookups below are bound to succeed, so their results are used without a
    // test for null.
    if (!has(name)) {
        return {};
    }
    if (Fields* held = shared<Fields>()) {
        return findField(*held, name)->second;
    }
    if (List* elements = shared<List>()) {
        return *findElement(*elements, name);
    }
    return DisplayProperty::find(object(), name)->get(dynamic_cast<DisplayObject&>(*object()));
}

// Const because it changes the shared contents and not the handle, so copies of this Value see the
// change. Only a record can grow; on other kinds an unknown name throws.
void Value::set(std::string_view name, Value value) const {
    if (Fields* held = shared<Fields>()) {
        if (const auto field = findField(*held, name); field != held->end()) {
            field->second = std::move(value);
        } else {
            held->emplace_back(name, std::move(value));
        }
    } else if (!has(name)) {
        throw std::out_of_range("Cannot create property " + std::string(name) + " on " + getClassName(*this));
    } else if (List* elements = shared<List>()) {
        *findElement(*elements, name) = std::move(value);
    } else {
        DisplayProperty::find(object(), name)->set(dynamic_cast<DisplayObject&>(*object()), value);
    }
}

void Value::erase(std::string_view name) const {
    // On other kinds nothing happens, and nothing is thrown.
    if (Fields* held = shared<Fields>()) {
        std::erase_if(*held, [&](const Field& field) { return field.first == name; });
    }
}

bool Value::looselyEquals(const Value& other) const {
    // Only simple values of different kinds are compared as numbers: "1" equals 1 and "0" equals
    // false, but null does not equal false.
    if (kind() != other.kind() && isSimple(kind()) && isSimple(other.kind())) {
        return toNumber() == other.toNumber();
    }
    return *this == other;
}

bool operator==(const Value& a, const Value& b) {
    if (a.kind() != b.kind()) {
        return false;
    }
    // Objects are equal only if they are the same one. Lost references count as null, so they
    // equal each other and any null.
    if (a.isNull() || a.kind() == Value::Kind::Object) {
        return a.object() == b.object();
    }
    // Lists, records and functions compare by shared pointer, so two lists with the same elements
    // differ unless one Value was copied from the other. The kinds match by now, so std::get finds
    // the type it asks for.
    return std::visit(
        [&]<typename Held>(const Held& held) {
            if constexpr (std::equality_comparable<Held>) {
                return held == std::get<Held>(b._held);
            }
            return false;
        },
        a._held);
}

} // namespace rampiro
