// Starts a helper program for a test. The child is killed when the test process dies, so a test
// that crashes leaves no host behind holding ctest's output pipe open.
#pragma once

#include <signal.h>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

// The program is arguments[0]; its standard output (and error, when asked) go to `outputFd`, which
// the child closes once duplicated along with `closeInChild`. Returns the child's id, or -1.
inline pid_t SpawnChild(std::vector<std::string> arguments, int outputFd, bool alsoStandardError,
                        int closeInChild = -1) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(1);
    ::dup2(outputFd, STDOUT_FILENO);
    if (alsoStandardError) ::dup2(outputFd, STDERR_FILENO);
    ::close(outputFd);
    if (closeInChild >= 0) ::close(closeInChild);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

}  // namespace testsupport
