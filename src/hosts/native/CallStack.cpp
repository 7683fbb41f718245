/*
 * Words the native call stack in the form "package::Class/function()". describeCallStack()
 * collects the return addresses and drops those before the wanted one; functionAt() finds and
 * demangles each name; describeFrame() strips it with bareName() and cuts it apart from the right
 * with takeLastName().
 */
#include "hosts/native/CallStack.hpp"

#include "hosts/native/Handle.hpp"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace rampiro::native {

namespace {

constexpr int DEEPEST_STACK = 128;

std::string functionAt(const void* address) {
    Dl_info symbol{};
    if (dladdr(address, &symbol) == 0 || symbol.dli_sname == nullptr) {
        return "unknown";
    }
    // The demangled name comes from malloc(), hence std::free. It is null for a symbol that cannot
    // be demangled, which then stands as it is.
    const Handle<char, std::free> name(abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr));
    return name ? name.get() : symbol.dli_sname;
}

/// Leaves out the result type, template arguments, tags and parameters.
std::string bareName(std::string_view function) {
    std::string name;
    int depth = 0;
    for (const char character : function) {
        if (character == '<' || character == '[') {
            ++depth;
        } else if (character == '>' || character == ']') {
            --depth;
        } else if (depth == 0 && character == '(') {
            break;
        } else if (depth == 0) {
            name += character;
        }
    }
    // "std::vector<int> a::B::get<int>(int)" has shrunk to "std::vector a::B::get" by now and
    // gives "a::B::get". Without a space, npos + 1 wraps to 0 and the whole name is kept.
    return name.substr(name.rfind(' ') + 1);
}

// Cuts the last part off `scoped` and returns it: "a::B::run" gives "run" and leaves "a::B".
// Without a separator it returns everything and leaves nothing.
std::string takeLastName(std::string& scoped) {
    const std::size_t separator = scoped.rfind("::");
    std::string last = scoped.substr(separator == std::string::npos ? 0 : separator + 2);
    scoped.erase(separator == std::string::npos ? 0 : separator);
    return last;
}

} // namespace

std::string describeCallStack(const void* innermost) {
    std::array<void*, DEEPEST_STACK> frames{};
    auto* const end = frames.begin() + backtrace(frames.data(), DEEPEST_STACK);
    std::string text = "Call stack";
    // If the address is not among the frames, the search ends at `end` and only the heading is
    // returned.
    std::for_each(std::find(frames.begin(), end, innermost), end,
                  [&](const void* frame) { text += "\n\tat " + describeFrame(functionAt(frame)); });
    return text;
}

std::string describeFrame(std::string function) {
    std::string scope = bareName(function);
    function = takeLastName(scope);
    std::string package = scope;
    const std::string owner = takeLastName(package);
    // An owner without a capital is taken for a namespace, so "a::b::run" becomes
    // "a::b::global/run()".
    if (owner.empty() || std::isupper(static_cast<unsigned char>(owner.front())) == 0) {
        return scope + "::global/" + function + "()";
    }
    // A constructor goes by its class alone: "a::B::B" becomes "a::B()".
    return package + "::" + owner + (function == owner ? "" : "/" + function) + "()";
}

} // namespace rampiro::native
