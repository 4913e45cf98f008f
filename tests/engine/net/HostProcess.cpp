// The host announces itself on its standard output: "CA file: <path>", then
// "spotwell-host listening on https://127.0.0.1:<port>". Its stdout stays open until it ends.
#include "tests/engine/net/HostProcess.h"

#include <chrono>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/SpawnChild.h"

namespace engine::test {
namespace {

constexpr const char* kListeningLine = "spotwell-host listening on https://127.0.0.1:";
constexpr const char* kCaLine = "CA file: ";

}  // namespace

HostProcess::HostProcess(std::vector<std::string> flags) : root_(temp_.Path() / "root") {
    std::filesystem::create_directories(root_);
    std::vector<std::string> arguments{SPOTWELL_HOST_PROGRAM,
                                       "--root",
                                       root_.string(),
                                       "--port",
                                       "0",
                                       "--state",
                                       (temp_.Path() / "state").string()};
    arguments.insert(arguments.end(), flags.begin(), flags.end());
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    pid_ = testsupport::SpawnChild(arguments, pipeEnds[1], false, pipeEnds[0]);
    ::close(pipeEnds[1]);
    output_ = pipeEnds[0];
    if (pid_ < 0) throw std::runtime_error("cannot start " + arguments.front());

    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (text.find(kListeningLine) == std::string::npos ||
           text.find('\n', text.find(kListeningLine)) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the host did not start: " + text);
        pollfd watch{output_, POLLIN, 0};
        if (::poll(&watch, 1, 100) <= 0) continue;
        char buffer[512];
        ssize_t got = ::read(output_, buffer, sizeof buffer);
        if (got <= 0) throw std::runtime_error("the host ended: " + text);
        text.append(buffer, static_cast<size_t>(got));
    }
    size_t at = text.find(kListeningLine) + std::string(kListeningLine).size();
    port_ = std::stoi(text.substr(at));
    size_t ca = text.find(kCaLine);
    if (ca != std::string::npos) {
        size_t start = ca + std::string(kCaLine).size();
        caFile_ = text.substr(start, text.find('\n', start) - start);
    }
}

HostProcess::~HostProcess() { Stop(); }

void HostProcess::Stop() {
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

std::string HostProcess::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void HostProcess::Serve(const std::string& path, const Bytes& bytes) const {
    WriteBytes(root_ / path, bytes);
}

}  // namespace engine::test
