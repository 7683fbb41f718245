/*
 * Saves chosen properties of display objects under an id, and writes properties by name to one
 * object or a list of them. take() reads the settings into a record and files it by object and id;
 * get() finds it again. set() works apart from the saves: for each property it picks a custom
 * setter, or resolves a relative value against the present one and then writes it.
 */
#include "framework/display/Snapshot.hpp"

#include "framework/utils/ObjectUtil.hpp"
#include "platform/display/DisplayObject.hpp"

#include <stdexcept>

namespace rampiro {

namespace {

using Saves = std::map<std::string, Value, std::less<>>;

/// By the object's life and not by its address, which a later object may get.
std::map<std::weak_ptr<const void>, Saves, std::owner_less<>> snapshotTaken;

// With 10 present, a record of value 5 and relative "+" gives 15, "-" 5, "*" 50 and "/" 2. A
// record whose sign is none of these is returned whole, as a plain value.
Value resolved(const Value& value, const Value& present) {
    if (value.kind() != Value::Kind::Record || !value.has("value")) {
        return value;
    }
    const std::string sign = value["relative"].toString();
    const double left = present.toNumber();
    const double right = value["value"].toNumber();
    if (sign == "+") {
        return left + right;
    }
    if (sign == "-") {
        return left - right;
    }
    if (sign == "*") {
        return left * right;
    }
    return sign == "/" ? Value(left / right) : value;
}

// The kind is that of the present value, so a text written over a number becomes a number. Over
// null, a list or a record the value stays as it is.
Value converted(const Value& value, Value::Kind kind) {
    switch (kind) {
    case Value::Kind::Boolean: return value.toBoolean();
    case Value::Kind::Number: return value.toNumber();
    case Value::Kind::Text: return value.toString();
    default: return value;
    }
}

void setOne(const Value& object, const Value& properties, const SetOptions& options) {
    for (const auto& [key, value] : properties.fields()) {
        const auto setter = options.functionsToSetSomeProperties.find(key);
        if (setter != options.functionsToSetSomeProperties.end()) {
            // A custom setter comes first, even for a property the object lacks, and gets the
            // value unresolved and unconverted.
            setter->second(object, key, value);
        } else if (!options.onlyOwnProperties || object.has(key)) {
            // Read just before the write, so a relative value sees what earlier properties of the
            // same call have changed.
            const Value present = object[key];
            const Value wanted = resolved(value, present);
            object.set(key, options.castingToTargetType ? converted(wanted, present.kind()) : wanted);
        }
    }
}

} // namespace

void Snapshot::take(const DisplayObject& object, std::string_view id, const Value& extra, bool overwrite) {
    // Checked before anything is stored, so a refused save leaves the old one intact.
    if (!overwrite && !get(object, id).isNull()) {
        throw std::invalid_argument(id == FIRST_SAVE ? "[Snapshot] you have to specify an id for a saving"
                                                     : "[Snapshot] a save with this id already exists");
    }
    const Value settings = Value::record();
    for (const std::string& name : settingsToSave) {
        settings.set(name, Value(object)[name]);
    }
    const Value save = ObjectUtil::addObjectProperties(settings, extra);
    // Written after the extra properties are in, so that the id given here is the one that stays.
    save.set("saveId", id);

    // Objects that have died leave their saves behind; they are dropped here, at the next save.
    std::erase_if(snapshotTaken, [](const auto& entry) { return entry.first.expired(); });
    snapshotTaken[object.life()][std::string(id)] = save;
}

Value Snapshot::get(const DisplayObject& object, std::string_view id) {
    const auto saves = snapshotTaken.find(object.life());
    if (saves == snapshotTaken.end()) {
        return {};
    }
    const auto save = saves->second.find(id);
    // The stored record is shared, not copied: a caller that changes the result changes the save.
    return save == saves->second.end() ? Value() : save->second;
}

void Snapshot::clear() {
    snapshotTaken.clear();
}

void Snapshot::clearItem(const DisplayObject& object) {
    snapshotTaken.erase(object.life());
}

void Snapshot::clearItemSave(const DisplayObject& object, std::string_view id) {
    if (const auto saves = snapshotTaken.find(object.life()); saves != snapshotTaken.end()) {
        saves->second.erase(std::string(id));
    }
}

// Drops all saves of the objects, whatever their ids. The pointers must not be null.
void Snapshot::clearItemsSaves(const std::vector<DisplayObject*>& objects) {
    for (const DisplayObject* object : objects) {
        clearItem(*object);
    }
}

void Snapshot::set(const Value& objects, const Value& properties, const SetOptions& options) {
    if (objects.kind() == Value::Kind::List) {
        // Relative values are worked out per object: "+" 10 over x at 0 and 50 gives 10 and 60.
        for (const auto& [index, object] : objects.fields()) {
            setOne(object, properties, options);
        }
    } else if (!objects.isNull()) {
        setOne(objects, properties, options);
    }
}

} // namespace rampiro
