/*
 * Reads the named record on construction and writes it back on destruction if it differs from the
 * copy taken after loading; both need a current Runtime.
 */
#include "platform/data/LocalStore.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/core/Trace.hpp"

namespace rampiro {

LocalStore::LocalStore(std::string name) : _name(std::move(name)) {
    Storage& storage = Runtime::current().host().storage;
    if (const std::optional<std::string> text = storage.read(_name)) {
        if (std::optional<Json> stored = parseJson(*text); stored && stored->is_object()) {
            _data = std::move(*stored);
        } else {
            // Valid JSON that is no object, such as a list, also lands here, which keeps data() an
            // object.
            storage.setAside(_name);
        }
    }
    _stored = _data;
}

LocalStore::~LocalStore() {
    // An exception that left the destructor would end the program.
    guarded([this] {
        if (_data != _stored) {
            Runtime::current().host().storage.write(_name, writeJson(_data));
        }
    });
}

} // namespace rampiro
