#pragma once

#include "platform/events/EventDispatcher.hpp"

#include <optional>
#include <variant>

namespace rampiro {

/// Anything at all, for the utilities that dump, copy and set properties by name. Lists and records are
/// shared by the copies of a Value, as an object is; an object that has been destroyed reads as null.
class Value {
public:
    enum class Kind { Null, Boolean, Number, Text, List, Record, Function, Object };

    using List = std::vector<Value>;
    using Field = std::pair<std::string, Value>;
    using Fields = std::vector<Field>; ///< in the order in which they were added
    using Function = std::function<Value()>;

    /// No walk goes deeper, so a record that holds itself does no harm.
    static constexpr int MAX_DEPTH = 32;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : _held(std::string(text)) {}
    Value(std::string_view text) : _held(std::string(text)) {}
    Value(std::string text) : _held(std::move(text)) {}
    Value(const EventDispatcher* object);
    Value(const EventDispatcher& object) : Value(&object) {}

    template <typename Number>
    requires std::is_arithmetic_v<Number> Value(Number number)
        : _held(static_cast<std::conditional_t<std::is_same_v<Number, bool>, bool, double>>(number)) {}

    template <typename T>
    Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}

    static Value list(List elements = {});
    static Value record(Fields fields = {});
    static Value function(Function call);

    Kind kind() const;
    bool isNull() const { return kind() == Kind::Null; }

    /// False for null, false, 0, not-a-number and the empty text.
    bool toBoolean() const;
    double toNumber() const;
    std::string toString() const;

    /// Null for anything else.
    EventDispatcher* object() const;

    /// A record's fields, or a list's elements under their indices; nothing else has any.
    Fields fields() const;
    bool hasKeys() const;

    /// A field, an element, or a property of a display object. What is missing reads as null, and setting a
    /// property that cannot exist throws std::out_of_range.
    bool has(std::string_view name) const;
    Value operator[](std::string_view name) const;
    void set(std::string_view name, Value value) const;
    void erase(std::string_view name) const;

    /// Numbers, truth values and texts compare across their kinds: 5 equals "5".
    bool looselyEquals(const Value& other) const;

    /// The same kind and value; lists, records, functions and objects are equal only to themselves.
    friend bool operator==(const Value& a, const Value& b);

private:
    std::string toString(std::vector<const List*>& enclosing) const;

    template <typename T>
    T* shared() const {
        const auto* pointer = std::get_if<std::shared_ptr<T>>(&_held);
        return pointer ? pointer->get() : nullptr;
    }

    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<List>, std::shared_ptr<Fields>,
                 std::shared_ptr<Function>, WeakRef<EventDispatcher>>
        _held;
};

} // namespace rampiro
