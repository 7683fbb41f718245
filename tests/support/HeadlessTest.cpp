#include "support/HeadlessTest.hpp"

#include "platform/core/Trace.hpp"

#include <random>

namespace rampiro {

namespace {

void failTest(const std::exception& error) {
    ADD_FAILURE() << "An error escaped: " << error.what();
}

} // namespace

std::function<double()> seededRandomSource(std::uint64_t seed) {
    return
        [engine = std::mt19937_64(seed)]() mutable { return static_cast<double>(engine() >> 11U) * 0x1p-53; };
}

HeadlessTest::HeadlessTest(headless::HeadlessOptions options) : host(std::move(options)) {
    host.runtime().setRandomSource(seededRandomSource(1));
    setEscapedErrorHandler(failTest);
}

HeadlessTest::~HeadlessTest() {
    setEscapedErrorHandler({});
}

std::vector<std::string> HeadlessTest::escapedErrors(const std::function<void()>& action) {
    const auto messages = std::make_shared<std::vector<std::string>>();
    setEscapedErrorHandler([messages](const std::exception& error) { messages->emplace_back(error.what()); });
    action();
    setEscapedErrorHandler(failTest);
    return *messages;
}

} // namespace rampiro
