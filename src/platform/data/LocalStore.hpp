#pragma once

#include "platform/data/Json.hpp"

namespace rampiro {

/// A named record that outlives the run. It is open for as long as the object lives, and is written out on
/// closing when it has changed. An unreadable store is set aside and starts empty.
class LocalStore {
public:
    explicit LocalStore(std::string name);
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;
    ~LocalStore();

    /// Always an object.
    Json& data() { return _data; }

private:
    std::string _name;
    Json _data = Json::object();
    Json _stored;
};

} // namespace rampiro
