/*
 * Starts the messaging edition with chance fixed at 0.5, so that it does not vary between inputs,
 * and brings it home after each.
 */
#include "shared/RunningContest.hpp"

#include "com/project/MessengerMain.hpp"
#include "com/project/sections/Address.hpp"
#include "shared/Fuzzing.hpp"

namespace rampiro::fuzz {

RunningContest::RunningContest() {
    host.runtime().setRandomSource([] { return 0.5; });
    player.start({.edition = Edition::Messenger});
}

void RunningContest::goHome() {
    MessengerMain::root().leaveFor(address::HOME);
    skip(host, 1);
    forgetNotes(host);
}

} // namespace rampiro::fuzz
