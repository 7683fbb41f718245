/*
 * Lets display objects be read and written by property name, through two tables that pair each
 * name with a getter and a setter. The setters convert the given Value first, so text can set a
 * number. find() searches the table for all display objects, then the one for extended objects,
 * and matches only when the object has the type that the table needs. The functions of an entry
 * must therefore be used on the object it was found for.
 */
#include "framework/core/DisplayProperty.hpp"

#include "framework/display/Extended.hpp"

namespace rampiro {

namespace {

// The getter is a template argument, so each instance is a plain function that fits the table's
// function pointer and carries no state.
template <auto GET>
Value read(const DisplayObject& object) {
    return (object.*GET)();
}

template <auto SET>
void writeNumber(DisplayObject& object, const Value& value) {
    (object.*SET)(value.toNumber());
}

// The cast throws std::bad_cast on an object that is not extended; find() returns the entries that
// use it only for objects that are.
template <auto SET>
void writeExtendedNumber(DisplayObject& object, const Value& value) {
    (dynamic_cast<ExtendedProperties&>(object).*SET)(value.toNumber());
}

void writeVisible(DisplayObject& object, const Value& value) {
    object.setVisible(value.toBoolean());
}

void writeName(DisplayObject& object, const Value& value) {
    object.setName(value.toString());
}

constexpr DisplayProperty OF_EVERY_OBJECT[] = {
    {"name", read<&DisplayObject::name>, writeName},
    {"x", read<&DisplayObject::x>, writeNumber<&DisplayObject::setX>},
    {"y", read<&DisplayObject::y>, writeNumber<&DisplayObject::setY>},
    {"width", read<&DisplayObject::width>, writeNumber<&DisplayObject::setWidth>},
    {"height", read<&DisplayObject::height>, writeNumber<&DisplayObject::setHeight>},
    {"scaleX", read<&DisplayObject::scaleX>, writeNumber<&DisplayObject::setScaleX>},
    {"scaleY", read<&DisplayObject::scaleY>, writeNumber<&DisplayObject::setScaleY>},
    {"rotation", read<&DisplayObject::rotation>, writeNumber<&DisplayObject::setRotation>},
    {"alpha", read<&DisplayObject::alpha>, writeNumber<&DisplayObject::setAlpha>},
    {"visible", read<&DisplayObject::visible>, writeVisible},
};

// The getters read the plain properties, so scale and CScale both answer with scaleX alone.
constexpr DisplayProperty OF_EXTENDED_OBJECTS[] = {
    {"totalVisible", read<&DisplayObject::visible>, writeVisible},
    {"totalAlpha", read<&DisplayObject::alpha>, writeExtendedNumber<&ExtendedProperties::setTotalAlpha>},
    {"scale", read<&DisplayObject::scaleX>, writeExtendedNumber<&ExtendedProperties::setScale>},
    {"CScale", read<&DisplayObject::scaleX>, writeExtendedNumber<&ExtendedProperties::setCScale>},
};

template <typename Owner, typename Table>
const DisplayProperty* findIn(const Table& table, const EventDispatcher* object, std::string_view name) {
    for (const DisplayProperty& property : table) {
        // A null object fails the cast, and so has no properties.
        if (property.name == name && dynamic_cast<const Owner*>(object) != nullptr) {
            return &property;
        }
    }
    return nullptr;
}

} // namespace

const DisplayProperty* DisplayProperty::find(const EventDispatcher* object, std::string_view name) {
    const DisplayProperty* property = findIn<DisplayObject>(OF_EVERY_OBJECT, object, name);
    return property ? property : findIn<ExtendedProperties>(OF_EXTENDED_OBJECTS, object, name);
}

} // namespace rampiro
