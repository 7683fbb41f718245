#pragma once

#include <string>

namespace rampiro::native {

/// The frames from the one that holds a return address outward, as System::callStack() words them. Only the
/// functions that the program exports have names.
std::string describeCallStack(const void* innermost);

/// Words a demangled C++ function as "package::Class/function()".
std::string describeFrame(std::string function);

} // namespace rampiro::native
