// The built game, headless, against the built local asset host with the generated picture bundles:
// a first start downloads them and reaches "Home"; a later start offline opens "Home" from the cache.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/net/HostProcess.h"
#include "tests/support/ReadWholeFile.h"
#include "tests/support/RunProgram.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kHomeLine = "Home scene opened";
constexpr const char* kBundleFolder = "uploads/assetbundles/android";

using testsupport::ProgramRun;
using testsupport::RunProgram;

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
        return LaunchAgainst(host, network, frames);
    }

    ProgramRun LaunchAgainst(const engine::test::HostProcess& host, const std::string& network,
                             int frames = 800) {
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

// The play command's host may come back on another port: the cache knows its bundles by file name,
// so the host that now refuses every request is never asked and the cache does not grow. The
// refused ad configuration is asked for again every frame, so every frame takes real time: 300
// frames (5 s) are well past the cached start.
TEST_F(SpotwellLaunch, ALaterStartAgainstTheHostOnAnotherPortUsesTheCache) {
    ASSERT_EQ(Launch("online").exitCode, 0);
    ASSERT_EQ(CachedBundles(), 2u);
    host.Stop();
    engine::test::HostProcess refusing({"--status", "503"});
    const ProgramRun again = LaunchAgainst(refusing, "online", 300);
    EXPECT_NE(again.output.find(kHomeLine), std::string::npos) << again.output;
    EXPECT_EQ(again.output.find("503"), std::string::npos) << again.output;
    EXPECT_EQ(CachedBundles(), 2u);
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

// A refused connection fails in no time; the waits between attempts keep it from becoming a retry
// storm: 600 frames (10 s) give each loader its attempts at 0, 0, 1, 3 and 7 s, and the refusal is
// logged in full once per loader.
TEST_F(SpotwellLaunch, AnUnreachableHostIsRetriedWithGrowingWaits) {
    host.Stop();
    const ProgramRun run = Launch("online", 600);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find(kHomeLine), std::string::npos) << run.output;
    size_t attempts = 0;
    for (size_t at = run.output.find("Asset bundle is null"); at != std::string::npos;
         at = run.output.find("Asset bundle is null", at + 1))
        ++attempts;
    EXPECT_GE(attempts, 8u) << run.output;
    EXPECT_LE(attempts, 12u) << run.output;
    size_t refusals = 0;
    for (size_t at = run.output.find("Couldn't connect"); at != std::string::npos;
         at = run.output.find("Couldn't connect", at + 1))
        ++refusals;
    EXPECT_EQ(refusals, 2u) << run.output;
}

// The command line tells a new user what there is and refuses what is not allowed, before a window opens.
TEST(SpotwellCommandLine, HelpListsTheScenesAndEverySetting) {
    const ProgramRun help = RunProgram({SPOTWELL_PROGRAM, "--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* expected :
         {"Demo", "Gallery", "Home", "Loading", "network = auto", "api-host = https://127.0.0.1:8443",
          "ca-file = (empty)", "bundle-limit-mb = 256", "debug-text = off", "the game API server"})
        EXPECT_NE(help.output.find(expected), std::string::npos) << expected << " in\n" << help.output;
    const std::string readme = testsupport::ReadWholeFile(fs::path(SPOTWELL_SOURCE_DIR) / "README.md");
    std::istringstream lines(help.output);
    for (std::string line; std::getline(lines, line);)
        EXPECT_NE(readme.find(line), std::string::npos) << "the README's option list lacks: " << line;
    const ProgramRun unknown = RunProgram({SPOTWELL_PROGRAM, "--headless", "--scene", "Nowhere"});
    EXPECT_EQ(unknown.exitCode, 2);
    const size_t known = unknown.output.find("Known scenes: Demo, ");
    EXPECT_NE(known, std::string::npos) << unknown.output;
    EXPECT_NE(unknown.output.find("Loading", known), std::string::npos) << unknown.output;
}

TEST(SpotwellCommandLine, SettingValuesThatAreNotAllowedStopTheProgramWithExitCodeTwo) {
    engine::test::TempFolder temp;
    const std::string absent = (temp.Path() / "no-such-ca.pem").string();
    struct Case {
        std::string setting;
        std::string message;
    };
    for (const Case& c :
         std::vector<Case>{{"network=bogus", "use one of auto, online, offline"},
                           {"api-host=http://127.0.0.1:8443", "https is required"},
                           {"asset-host=http://127.0.0.1:8443", "https is required"},
                           {"ca-file=" + absent, "the file '" + absent + "' does not exist."}}) {
        const ProgramRun run = RunProgram({SPOTWELL_PROGRAM, "--headless", "--frames", "1", "--data-dir",
                                           (temp.Path() / "data").string(), "--set", c.setting});
        EXPECT_EQ(run.exitCode, 2) << c.setting << "\n" << run.output;
        const size_t first = run.output.find(c.message);
        EXPECT_NE(first, std::string::npos) << run.output;
        EXPECT_EQ(run.output.find(c.message, first + 1), std::string::npos) << "said once:\n" << run.output;
    }
    const fs::path file = temp.Path() / "settings.json";
    std::ofstream(file) << R"({"network":5})";
    const ProgramRun numbered = RunProgram({SPOTWELL_PROGRAM, "--headless", "--frames", "1", "--data-dir",
                                            (temp.Path() / "data").string(), "--settings", file.string()});
    EXPECT_EQ(numbered.exitCode, 2) << numbered.output;
    const std::string refusal = "Setting \"network\" in " + file.string() + " must be a text.";
    const size_t first = numbered.output.find(refusal);
    EXPECT_NE(first, std::string::npos) << numbered.output;
    EXPECT_EQ(numbered.output.find(refusal, first + 1), std::string::npos) << "said once:\n"
                                                                           << numbered.output;
}

}  // namespace
