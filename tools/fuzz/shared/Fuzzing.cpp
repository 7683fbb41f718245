/*
 * Holds the fuzzer's entry point and the helpers that targets share. Each input goes to the
 * target's take(), and a broken requirement or an escaped error aborts the process, which the
 * fuzzer records as a crash.
 */
#include "shared/Fuzzing.hpp"

#include "platform/core/Trace.hpp"

#include <iostream>

namespace rampiro::fuzz {

void require(bool holds, std::string_view otherwise) {
    if (!holds) {
        std::cerr << "Finding: " << otherwise << '\n';
        std::abort();
    }
}

std::string_view takeLine(std::string_view& input) {
    const std::string_view line = input.substr(0, input.find('\n'));
    // The line break goes too. Without one, "ab" is taken whole and min() keeps the removal at 2,
    // leaving the input empty.
    input.remove_prefix(std::min(line.size() + 1, input.size()));
    return line;
}

void skip(headless::HeadlessHost& host, double seconds) {
    host.system().setClock(host.system().clock() + seconds * 1000);
    host.runFrames(1);
}

void forgetNotes(headless::HeadlessHost& host) {
    host.system().traces.clear();
    host.system().reports.clear();
    host.system().opened.clear();
    host.audio().forget();
}

} // namespace rampiro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    rampiro::setEscapedErrorHandler(
        [](const std::exception& error) { rampiro::fuzz::require(false, error.what()); });
    rampiro::fuzz::take({bytes, size});
    return 0;
}
