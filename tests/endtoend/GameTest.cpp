/*
 * Forks for one run, so that whatever the play changes dies with the child, and brings only pass
 * or fail back through the exit status.
 */
#include "GameTest.hpp"

#include "platform/core/Trace.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace rampiro {

void inRunOfItsOwn(const headless::HeadlessOptions& options,
                   const std::function<void(headless::HeadlessHost&, Robot&)>& play) {
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        setEscapedErrorHandler([](const std::exception& error) { ADD_FAILURE() << error.what(); });
        guarded([&] {
            headless::HeadlessHost host(options);
            host.runtime().setRandomSource(seededRandomSource(1));
            Robot robot(host);
            play(host, robot);
        });
        std::fflush(nullptr);
        // `_exit` skips the exit handlers inherited from the parent.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(status, 0) << "a run of the game failed";
}

} // namespace rampiro
