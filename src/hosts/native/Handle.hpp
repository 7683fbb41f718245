#pragma once

#include <memory>

namespace rampiro::native {

template <auto Release>
struct Releaser {
    template <typename Object>
    void operator()(Object* object) const {
        Release(object);
    }
};

/// Owns something that a C library has made, and hands it to `Release` at the end.
template <typename Object, auto Release>
using Handle = std::unique_ptr<Object, Releaser<Release>>;

} // namespace rampiro::native
