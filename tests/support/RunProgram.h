// Runs a built program to its end for a test, with its standard output and error captured, killed
// once it outlives its time limit.
#pragma once

#include <chrono>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/support/SpawnChild.h"

namespace testsupport {

// The defaults are also what a caller gets when the pipe cannot be made: exit code -1 and no
// output.
struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

inline ProgramRun RunProgram(std::vector<std::string> arguments,
                             std::chrono::seconds limit = std::chrono::seconds(90)) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    // The read end goes along as closeInChild so that the child keeps no copy of it. The parent
    // then drops its own write end, since read reports the end only once every copy of that end is
    // closed.
    const pid_t pid = SpawnChild(arguments, pipeEnds[1], true, pipeEnds[0]);
    ::close(pipeEnds[1]);
    ProgramRun run;
    if (pid < 0) {
        ::close(pipeEnds[0]);
        run.output = "cannot start " + arguments.front();
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            run.output += "\n[killed after the time limit]";
            break;
        }
        pollfd watch{pipeEnds[0], POLLIN, 0};
        // Waits at most 100 ms, so a silent program still has its deadline checked about ten times
        // a second.
        if (::poll(&watch, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        run.output.append(buffer, static_cast<size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Death by a signal, the time limit's SIGKILL included, gives -1; a program that could not be
    // executed gives SpawnChild's 127.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace testsupport
