/*
 * Runs the asset host as a child process and learns its port and CA file from what it prints.
 * Start spawns the child with its output on a pipe, then blocks until the announcement is complete
 * and picks the values out of it. The read end stays open until Stop, which also ends the child
 * and waits for it.
 */
#include "tests/engine/net/HostChild.h"

#include <chrono>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/SpawnChild.h"

namespace engine::test {
namespace {

constexpr std::string_view kListeningLine = "spotwell-host listening on https://127.0.0.1:";
constexpr std::string_view kCaLine = "CA file: ";

// The newline matters: a read may end in the middle of the port, and "4312" of "43121" would
// otherwise pass as a whole number.
bool Listening(const std::string& text) {
    const size_t at = text.find(kListeningLine);
    return at != std::string::npos && text.find('\n', at) != std::string::npos;
}

}  // namespace

void HostChild::Start(const std::filesystem::path& root, const std::filesystem::path& state,
                      const std::vector<std::string>& flags) {
    // A second Start replaces the running child, whose pid and pipe would otherwise be lost when
    // the fields are overwritten.
    Stop();
    std::filesystem::create_directories(root);
    std::vector<std::string> arguments{
        SPOTWELL_HOST_PROGRAM, "--root", root.string(), "--port", "0", "--state", state.string()};
    arguments.insert(arguments.end(), flags.begin(), flags.end());
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    pid_ = testsupport::SpawnChild(arguments, pipeEnds[1], false, pipeEnds[0]);
    ::close(pipeEnds[1]);
    // With the parent's copy of the write end closed, read returns 0 once the child has ended; an
    // open copy would hold that back.
    output_ = pipeEnds[0];
    if (pid_ < 0) throw std::runtime_error("cannot start " + arguments.front());

    const std::string text = ReadAnnouncement();
    // stoi stops at the newline after the digits.
    port_ = std::stoi(text.substr(text.find(kListeningLine) + kListeningLine.size()));
    // Keeps a restarted host that names no CA file from showing the previous one.
    caFile_.clear();
    if (const size_t ca = text.find(kCaLine); ca != std::string::npos) {
        const size_t start = ca + kCaLine.size();
        caFile_ = text.substr(start, text.find('\n', start) - start);
    }
}

std::string HostChild::ReadAnnouncement() const {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Listening(text)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the host did not start: " + text);
        pollfd watch{output_, POLLIN, 0};
        // Waiting in steps of 100 ms lets the deadline be checked even when the child prints
        // nothing.
        if (::poll(&watch, 1, 100) <= 0) continue;
        char buffer[512];
        const ssize_t got = ::read(output_, buffer, sizeof buffer);
        if (got <= 0) throw std::runtime_error("the host ended: " + text);
        text.append(buffer, static_cast<size_t>(got));
    }
    return text;
}

// Does nothing without a running child or after an earlier Stop, since both fields go back to -1.
// waitpid reaps the child and returns once it has really ended.
void HostChild::Stop() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    if (output_ >= 0) {
        ::close(output_);
        output_ = -1;
    }
}

}  // namespace engine::test
