#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace rampiro {

/// Whose a loading is, told by identity: an object (`this`), a class (`LoadingOwner::of<Vars>()`), or
/// nobody in particular (`{}`).
class LoadingOwner {
public:
    LoadingOwner() = default;
    LoadingOwner(const void* object) : _identity(reinterpret_cast<std::uintptr_t>(object)) {}

    template <typename Class>
    static LoadingOwner of() {
        static char tag = 0;
        return {&tag};
    }

    friend auto operator<=>(const LoadingOwner&, const LoadingOwner&) = default;

private:
    std::uintptr_t _identity = 0;
};

/// Names one loading.
struct LoadingId {
    std::string id;
    LoadingOwner owner;
};

} // namespace rampiro
