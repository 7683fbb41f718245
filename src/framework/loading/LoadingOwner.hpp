#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace rampiro {

/// Whose a loading is, told by identity: an object (`this`), a class (`LoadingOwner::of<Vars>()`), or
/// nobody in particular (`{}`, which is `LoadingManager::genericOwner`).
class LoadingOwner {
public:
    LoadingOwner() = default;
    LoadingOwner(const void* object) : _identity(reinterpret_cast<std::uintptr_t>(object)) {}

    template <typename Class>
    static LoadingOwner of() {
        static char tag = 0;
        return {&tag};
    }

    friend bool operator==(const LoadingOwner&, const LoadingOwner&) = default;
    friend bool operator<(LoadingOwner a, LoadingOwner b) { return a._identity < b._identity; }

private:
    std::uintptr_t _identity = 0;
};

/// Names one loading.
struct LoadingId {
    std::string id;
    LoadingOwner owner;
};

} // namespace rampiro
