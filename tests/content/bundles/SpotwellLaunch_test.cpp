// The built game, headless, against the built local asset host with the generated picture bundles:
// a first start downloads them and reaches "Home"; a later start offline opens "Home" from the cache.
#include <chrono>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/net/HostProcess.h"
#include "tests/support/SpawnChild.h"


namespace {

namespace fs = std::filesystem;

constexpr const char* kHomeLine = "Home scene opened";
constexpr const char* kBundleFolder = "uploads/assetbundles/android";

struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

// Runs the program to its end (killed after `limit`), with its standard output and error captured.
ProgramRun RunProgram(std::vector<std::string> arguments,
                      std::chrono::seconds limit = std::chrono::seconds(60)) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t pid = testsupport::SpawnChild(arguments, pipeEnds[1], true, pipeEnds[0]);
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
        if (::poll(&watch, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        run.output.append(buffer, static_cast<size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class SpotwellLaunch : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path generated = fs::path(SPOTWELL_CONTENT_DIR) / "host" / kBundleFolder;
        ASSERT_TRUE(fs::is_directory(generated))
            << "the level generator's bundles are missing: " << generated;
        fs::create_directories(host.root() / kBundleFolder);
        fs::copy(generated, host.root() / kBundleFolder, fs::copy_options::recursive);
    }

    ProgramRun Launch(const std::string& network, int frames = 800) {
        const std::string address = host.Url("");
        return RunProgram({SPOTWELL_PROGRAM, "--headless", "--frames", std::to_string(frames), "--data-dir",
                           (temp.Path() / "data").string(), "--set", "asset-host=" + address, "--set",
                           "api-host=" + address, "--set", "ca-file=" + host.caFile(), "--set",
                           "network=" + network});
    }

    size_t CachedBundles() const {
        size_t count = 0;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(temp.Path() / "data" / "bundles", error))
            count += entry.path().extension() == ".bundle";
        return count;
    }

    engine::test::TempFolder temp;
    engine::test::HostProcess host;
};

TEST_F(SpotwellLaunch, AFirstStartDownloadsAndALaterOfflineStartOpensHomeFromTheCache) {
    const ProgramRun first = Launch("online");
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find(kHomeLine), std::string::npos) << first.output;
    EXPECT_EQ(CachedBundles(), 2u) << "both picture bundles are kept in the data folder's cache";

    host.Stop();
    const ProgramRun offline = Launch("offline");
    EXPECT_EQ(offline.exitCode, 0) << offline.output;
    EXPECT_NE(offline.output.find(kHomeLine), std::string::npos) << offline.output;
    EXPECT_EQ(offline.output.find("Internet not reachable!"), std::string::npos) << offline.output;
}

// The reachability flag says offline while the host still answers: the first loader keeps
// checking, the background loader requests anyway after its one 10 s wait (800 frames are 13 s).
TEST_F(SpotwellLaunch, AnOfflineStartWithAnEmptyCacheKeepsWaiting) {
    const ProgramRun run = Launch("offline");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find(kHomeLine), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Internet not reachable!"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Asset was loaded"), std::string::npos) << run.output;
    EXPECT_EQ(CachedBundles(), 1u) << "only the background bundle";
}

}  // namespace
