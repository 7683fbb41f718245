#pragma once

#include "hosts/headless/HeadlessHost.hpp"

#include <gmock/gmock.h>

namespace rampiro {

/// Reals in [0, 1) that are the same in every run.
std::function<double()> seededRandomSource(std::uint64_t seed);

/// A test with a running platform and a seeded random source. An error that escapes a listener, a timer or a
/// reply fails it. For other options, derive a fixture that hands them to the constructor.
class HeadlessTest : public testing::Test {
protected:
    explicit HeadlessTest(headless::HeadlessOptions options = {});
    ~HeadlessTest() override;

    headless::HeadlessHost host;
    Stage& stage = host.stage();
};

} // namespace rampiro
