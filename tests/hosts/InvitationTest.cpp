/*
 * Tests the link between two players, first with both ends in this process and then with the real
 * program at one end. An End notes what arrives as texts, and the free listen() serves several
 * ends in turn until the first has heard enough. The counts include everything heard since an End
 * was made, so they grow in the course of a test. An invitation serves one guest, and neither a
 * wrong code nor a late caller may disturb it.
 */
#include "hosts/native/EnetLink.hpp"
#include "hosts/native/GameFiles.hpp"
#include "platform/core/Strings.hpp"
#include "support/VirtualScreen.hpp"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

namespace rampiro {
namespace {

using native::EnetLink;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using enum EnetLink::Role;

/// A link, and all that has arrived on it as texts.
struct End {
    End(EnetLink::Role role, std::uint16_t port, const std::string& code)
        : link(role, {"127.0.0.1", port}, code) {}

    void listen() {
        while (const auto arrival = link.receive()) {
            // Indexed by the kind of arrival, so the order must follow that enumeration. The
            // second name is empty because a received message is noted by its text alone.
            constexpr std::array NAMES{"opened", "", "closed", "lost", "failed: "};
            heard.push_back(NAMES.at(static_cast<std::size_t>(arrival->kind)) + arrival->text);
        }
    }

    EnetLink link;
    std::vector<std::string> heard;
};

/// Until the first of them has heard so many things.
void listen(const std::vector<End*>& ends, std::size_t count) {
    // Gives up after 20,000 turns of at least a millisecond, some 20 seconds, and leaves it to the
    // expectation that follows to fail.
    for (int turn = 0; turn < 20'000 && ends.front()->heard.size() < count; ++turn) {
        for (End* end : ends) {
            end->listen();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(Invitation, OnlyTheFirstCallerWithTheCodeIsLetIn) {
    // Port 0 lets the system choose a free one, which is then asked for below.
    End inviter(Inviter, 0, "SESAME");
    const std::uint16_t port = inviter.link.port();
    const auto expectRefused = [&](const std::string& code) {
        End caller(Invited, port, code);
        // The inviter has to be served as well, or nobody would answer the caller; the caller
        // stands first because its arrivals are the ones counted.
        listen({&caller, &inviter}, 1);
        EXPECT_THAT(caller.heard, ElementsAre(HasSubstr("failed: The invitation was refused"))) << code;
    };

    expectRefused("SESAM");
    std::optional<End> invited(std::in_place, Invited, port, "SESAME");
    listen({&*invited, &inviter}, 1);
    // Now the code is right, but the place is taken.
    expectRefused("SESAME");

    invited->link.send("one");
    invited->link.send("two");
    inviter.link.send("three");
    // Three things for the inviter: "opened", "one" and "two". The guest needs two: "opened" and
    // "three".
    listen({&inviter, &*invited}, 3);
    listen({&*invited, &inviter}, 2);
    EXPECT_THAT(invited->heard, ElementsAre("opened", "three"));

    // Ends the guest's link while the inviter goes on. The fourth thing heard is "closed", and
    // even then the right code does not open the invitation again.
    invited.reset();
    listen({&inviter}, 4);
    expectRefused("SESAME");
    EXPECT_THAT(inviter.heard, ElementsAre("opened", "one", "two", "closed"));
}

TEST(Invitation, TheProgramPrintsACommandThatWorksOnlyWithItsCode) {
    const VirtualScreen screen({1280, 800});
    const TemporaryFolder data;
    const auto command = [&](const std::string& options) {
        // The line is split at blanks, so neither the program's folder nor the data folder may
        // have one in its path.
        return split((native::gameFolder() / "rampiro").string() + " --data-dir " + data.path().string() +
                         " " + options,
                     ' ');
    };

    ChildProcess inviter(command("--edition messenger --invite 127.0.0.1:0"));
    // The first line is passed over; the command stands on the second.
    inviter.readLine();
    const std::string printed(trimmed(inviter.readLine()));
    ASSERT_THAT(printed,
                MatchesRegex("rampiro --edition messenger --join 127.0.0.1:[0-9]+ --code [A-Z2-9]{8}"));

    // Takes everything from the first "--", which leaves out the program's name. The code stands
    // at the end, so the added "X" spoils it.
    ChildProcess stranger(command(printed.substr(printed.find("--")) + "X"));
    EXPECT_THAT(stranger.readLine(), HasSubstr("the code is wrong"));

    const std::vector<std::string> words = split(printed, ' ');
    // Word 4 is the address, whose port follows the colon, and word 6 is the code.
    End invited(Invited, static_cast<std::uint16_t>(parseInteger(split(words[4], ':')[1]).value()), words[6]);
    listen({&invited}, 1);
    // The program must end in good order on the signal, with status 0, and take leave of its
    // guest, who hears "closed" and not "lost".
    EXPECT_EQ(inviter.end(SIGTERM), 0);
    listen({&invited}, 2);
    EXPECT_THAT(invited.heard, ElementsAre("opened", "closed"));
}

} // namespace
} // namespace rampiro
