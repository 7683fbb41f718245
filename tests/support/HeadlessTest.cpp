/*
 * Sets up a headless host whose random numbers repeat from run to run, and turns escaped errors
 * into test failures while the fixture lives.
 */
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

} // namespace rampiro
