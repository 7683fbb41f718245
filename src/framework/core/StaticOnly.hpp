#pragma once

#include <typeinfo>

namespace rampiro {

[[noreturn]] void refuseConstruction(const std::type_info& type);

/// Base of the classes that have only static members: `class Vars : public StaticOnly<Vars>`. Constructing
/// one throws a std::invalid_argument that names it.
template <typename Self>
class StaticOnly {
public:
    StaticOnly() { refuseConstruction(typeid(Self)); }
};

} // namespace rampiro
