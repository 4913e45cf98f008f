// Runs the spotwell-host program itself, as the scripts do.
#include <chrono>
#include <cstdio>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/SpawnChild.h"
#include "tests/tools/assethost/HostTestSupport.h"

namespace assethost::test {
namespace {

// The child process with its stdout (and its log, when asked) on a pipe; killed when the test ends.
class HostProcess {
  public:
    explicit HostProcess(std::vector<std::string> arguments, bool withLog = false,
                         std::vector<std::string> launcher = {}) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
        arguments.insert(arguments.begin(), SPOTWELL_HOST_BINARY);
        arguments.insert(arguments.begin(), launcher.begin(), launcher.end());
        pid_ = testsupport::SpawnChild(arguments, fds[1], withLog, fds[0]);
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
    // Ends the host; its output can still be read to the end.
    void Stop() {
        if (exited_) return;
        ::kill(pid_, SIGTERM);
        ExitCode();
    }
    // True while the process runs; a host that died of a signal shows here.
    bool Running() {
        int status = 0;
        if (exited_ || ::waitpid(pid_, &status, WNOHANG) == 0) return !exited_;
        exited_ = true;
        return false;
    }
    // Waits up to `seconds` for the exit; -1 when the process still runs then or ended by a signal.
    int ExitCodeWithin(double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }
    // Lines until one holds `text`; false at the end of output.
    bool ReadUntil(const std::string& text) {
        for (std::string line = ReadLine(); !line.empty(); line = ReadLine())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Reads the two announcement lines: the CA file's and the listening port's.
    void ReadAnnouncement(std::string& caFile, std::string& origin) {
        const std::string ca = "CA file: ";
        const std::string listening = "spotwell-host listening on ";
        while (origin.empty()) {
            const std::string line = ReadLine();
            if (line.empty()) return;
            if (line.rfind(ca, 0) == 0) caFile = line.substr(ca.size());
            if (line.rfind(listening, 0) == 0) origin = line.substr(listening.size());
        }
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

TEST(SpotwellHost, APushNestedAHundredThousandDeepIsRefusedAndTheHostStaysUp) {
    TempDir temp;
    HostProcess host(
        {"--root", temp.Path().string(), "--state", (temp.Path() / "state").string(), "--port", "0"});
    std::string caFile;
    std::string origin;
    host.ReadAnnouncement(caFile, origin);
    ASSERT_FALSE(origin.empty());
    const std::string token = GameServerToken(origin, caFile, "ada", "10001");
    ASSERT_FALSE(token.empty());

    const std::string deep =
        R"({"gamePlayCounter":1,"models":[)" + std::string(100000, '[') + std::string(100000, ']') + "]}";
    EXPECT_EQ(PushProgress(origin, caFile, "10001", token, deep).status, 400);
    EXPECT_TRUE(host.Running());
    EXPECT_EQ(PushProgress(origin, caFile, "10001", token, R"({"models":[],"gamePlayCounter":2})").status,
              200);
}

TEST(SpotwellHost, ASecondHostOnABusyPortSaysSoAndExitsWithStatusThree) {
    TempDir temp;
    const std::vector<std::string> common{"--root", temp.Path().string(), "--state",
                                          (temp.Path() / "state").string()};
    std::vector<std::string> firstArguments = common;
    firstArguments.insert(firstArguments.end(), {"--port", "0"});
    HostProcess first(firstArguments);
    std::string caFile;
    std::string origin;
    first.ReadAnnouncement(caFile, origin);
    const std::string port = origin.substr(origin.rfind(':') + 1);
    ASSERT_FALSE(port.empty());

    std::vector<std::string> secondArguments = common;
    secondArguments.insert(secondArguments.end(), {"--port", port});
    HostProcess second(secondArguments, true);
    const int status = second.ExitCodeWithin(10);
    second.Stop();
    EXPECT_EQ(status, 3);
    EXPECT_TRUE(second.ReadUntil("Cannot listen on 127.0.0.1:" + port + ": the port is already in use"));
    EXPECT_TRUE(first.Running());
}

TEST(SpotwellHost, AFullDatabaseAnswers500AndLogsItsPathOnce) {
    TempDir temp;
    const std::string state = (temp.Path() / "state").string();
    // The host may write files of 256 KB at most; a push larger than that cannot reach the database.
    ::signal(SIGXFSZ, SIG_IGN);
    HostProcess host({"--root", temp.Path().string(), "--state", state, "--port", "0"}, true,
                     {"/usr/bin/prlimit", "--fsize=262144", "--"});
    std::string caFile;
    std::string origin;
    host.ReadAnnouncement(caFile, origin);
    ASSERT_FALSE(origin.empty());
    const std::string token = GameServerToken(origin, caFile, "ada", "10001");
    ASSERT_FALSE(token.empty());
    std::string models;
    for (int level = 1; level <= 1500; ++level)
        models += std::string(models.empty() ? "" : ",") + R"({"level":)" + std::to_string(level) +
                  R"(,"imgName":"a picture name that takes room","imgSource":"test","progressStatus":2,)"
                  R"("unlocked":1,"hintUsed":0,"hintRemaining":3,"lifeTaken":1,"timeSpent":12.5,)"
                  R"("differencesFound":5,"posFound":null})";
    const std::string big = R"({"models":[)" + models + R"(],"gamePlayCounter":3})";

    EXPECT_EQ(PushProgress(origin, caFile, "10001", token, big).status, 500);
    EXPECT_EQ(PushProgress(origin, caFile, "10001", token, big).status, 500);
    host.Stop();
    int lines = 0;
    for (std::string line = host.ReadLine(); !line.empty(); line = host.ReadLine())
        lines += line.find("Cannot write the player database " + state + "/game-server.sqlite") !=
                 std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace assethost::test
