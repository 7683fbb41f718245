/*
 * Answers what is asked about the process: program facts, private memory and, unless NDEBUG is
 * set, the call stack.
 */
#include "hosts/native/NativeSystem.hpp"

#include "hosts/native/CallStack.hpp"

#include <unistd.h>

#include <fstream>

namespace rampiro::native {

SystemFacts programFacts() {
    return {.playerType = "StandAlone", .version = "LNX 1,0,0,0", .domain = "localhost", .languages = {"en"}};
}

std::size_t NativeSystem::privateMemory() const {
    std::size_t mapped = 0;
    std::size_t resident = 0;
    std::size_t shared = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident >> shared;
    // statm counts pages: 5000 resident less 2000 shared are 3000 pages, or 12,288,000 bytes at
    // 4096 each.
    return (resident - shared) * sysconf(_SC_PAGESIZE);
}

std::string NativeSystem::callStack() const {
#ifdef NDEBUG
    return {};
#else
    return describeCallStack(__builtin_return_address(0));
#endif
}

} // namespace rampiro::native
