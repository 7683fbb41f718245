/*
 * Runs a program through fork and exec and reads its output and errors from one pipe. The process
 * is reaped once; after that, waiting or ending again answers the remembered outcome.
 */
#include "support/ChildProcess.hpp"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace rampiro {

ChildProcess::ChildProcess(std::vector<std::string> words) {
    std::vector<char*> arguments(words.size() + 1);
    for (std::size_t index = 0; index < words.size(); ++index) {
        arguments[index] = words[index].data();
    }
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0 || (_pid = fork()) < 0) {
        throw std::runtime_error("cannot start " + words.front());
    }
    if (_pid == 0) {
        constexpr int NOT_FOUND = 127;
        // This has to be set after the fork, since a new child starts without it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        // Reached only when execvp fails; _exit skips the exit handlers inherited from the test.
        _exit(NOT_FOUND);
    }
    // Reads meet the end of the output only when no writer is left, this process included.
    close(ends[1]);
    _output = ends[0];
}

ChildProcess::~ChildProcess() {
    end(SIGKILL);
    close(_output);
}

std::string ChildProcess::readLine() {
    std::string line;
    for (char character = 0; read(_output, &character, 1) == 1 && character != '\n';) {
        line += character;
    }
    return line;
}

std::string ChildProcess::readToEnd() {
    std::string text;
    for (char character = 0; read(_output, &character, 1) == 1;) {
        text += character;
    }
    return text;
}

int ChildProcess::wait() {
    if (int status = 0; _pid > 0 && waitpid(std::exchange(_pid, 0), &status, 0) > 0) {
        // Exit code 3 gives 3, and death by SIGKILL gives -9.
        _outcome = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return _outcome;
}

int ChildProcess::end(int signal) {
    if (_pid > 0) {
        kill(_pid, signal);
    }
    return wait();
}

} // namespace rampiro
