// Runs the spotwell-host program itself, as the scripts do.
#include <cstdio>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/SpawnChild.h"
#include "tests/tools/assethost/HostTestSupport.h"

namespace assethost::test {
namespace {

// The child process with its stdout on a pipe; killed when the test ends.
class HostProcess {
  public:
    explicit HostProcess(std::vector<std::string> arguments) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
        arguments.insert(arguments.begin(), SPOTWELL_HOST_BINARY);
        pid_ = testsupport::SpawnChild(arguments, fds[1], false, fds[0]);
        ::close(fds[1]);
        out_ = ::fdopen(fds[0], "r");
    }
    ~HostProcess() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_) std::fclose(out_);
    }

    // One stdout line without its newline; empty at the end of output.
    std::string ReadLine() {
        char buffer[4096];
        if (!std::fgets(buffer, sizeof buffer, out_)) return {};
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        return line;
    }
    int ExitCode() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    bool exited_ = false;
};

TEST(SpotwellHost, PrintsItsCaFileAndPortAndServesThere) {
    TempDir temp;
    WriteFile(temp.Path() / "root/uploads/assetbundles/android/version1.0.1/images.hd", "pictures");
    const std::string portFile = (temp.Path() / "port").string();
    HostProcess host({"--root", (temp.Path() / "root").string(), "--state", (temp.Path() / "state").string(),
                      "--port", "0", "--port-file", portFile});

    const std::string caLine = host.ReadLine();
    const std::string listening = host.ReadLine();
    EXPECT_EQ(caLine, "CA file: " + (temp.Path() / "state/ca-cert.pem").string());
    const std::string prefix = "spotwell-host listening on https://127.0.0.1:";
    ASSERT_EQ(listening.substr(0, prefix.size()), prefix);
    const std::string port = listening.substr(prefix.size());
    ASSERT_FALSE(port.empty());
    ASSERT_EQ(port.find_first_not_of("0123456789"), std::string::npos) << listening;
    EXPECT_EQ(ReadFile(portFile), port + "\n");

    const FetchResult result =
        Fetch("https://127.0.0.1:" + port + "/uploads/assetbundles/android/version1.0.1/images.hd",
              Trusting(caLine.substr(std::string("CA file: ").size())));
    ASSERT_EQ(result.code, CURLE_OK) << curl_easy_strerror(result.code);
    EXPECT_EQ(result.body, "pictures");
}

TEST(SpotwellHost, ExitsWithAnErrorOnBadOptionsOrAMissingRoot) {
    TempDir temp;
    HostProcess badFlag({"--state", temp.Path().string(), "--fail-every", "zero"});
    EXPECT_EQ(badFlag.ExitCode(), 2);
    HostProcess noRoot({"--state", temp.Path().string(), "--root", (temp.Path() / "absent").string()});
    EXPECT_EQ(noRoot.ExitCode(), 1);
    EXPECT_EQ(noRoot.ReadLine(), "");
}

}  // namespace
}  // namespace assethost::test
