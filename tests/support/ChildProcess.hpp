#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace rampiro {

/// A program that a test has started, with all its output in one pipe. It does not outlive the object, nor
/// the test's process.
class ChildProcess {
public:
    /// The first word is the program, which is looked for on the PATH.
    explicit ChildProcess(std::vector<std::string> words);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t pid() const { return _pid; }

    /// Waits for a line, or for the end of the output.
    std::string readLine();
    std::string readToEnd();

    /// Waits for the program to end. Answers its exit code, or minus the signal that ended it.
    int wait();
    int end(int signal);

private:
    pid_t _pid = 0;
    int _output = -1;
    int _outcome = 0;
};

} // namespace rampiro
