// The built game's resident size, read from /proc as it plays: the program against the built local
// asset host (interstitials left unfilled, so that nothing stands between two levels), driven by an
// input script that wins level after level by tapping each level's differences and going on with
// "Next level". Sampled on the level screen of levels 1 and 5 and of the last level of a 60-level
// session; the floor is the same process before its first bundle (the program, its libraries and
// its first screen). Headless always; in a window (OpenGL) as well with SPOTWELL_BENCH_WINDOW=1 and
// a display, since a windowed session runs in real time for minutes.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/MarkerModel.h"
#include "engine/io/Json.h"
#include "tests/TempFolder.h"
#include "tests/engine/net/HostProcess.h"
#include "tests/support/SpawnChild.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLevels = 60;
// The canvas point of the lower copy's centre on the level screen, banner shown.
constexpr float kCentreX = 540;
constexpr float kBottomCentreY = 835;
constexpr const char* kNext = "Canvas/PanelGameOver/Window/WinGroup/ButtonNextLevel";
constexpr const char* kRateClose = "RateSystem/Prompt/RateService/RateDialog/Content/ButtonClose";

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every level won in order; "log at N" marks the level screen of level N once its pictures show.
std::vector<std::string> Script() {
    const auto markers = engine::Json::Deserialize<std::vector<MarkerModel>>(
        ReadText(fs::path(SPOTWELL_CONTENT_DIR) / "packaged/FileRef/marker.json"));
    std::map<std::string, MarkerInfoList> byPicture;
    for (const MarkerModel& row : markers.value_or(std::vector<MarkerModel>{}))
        if (row.markerInfos) byPicture[row.imageId] = *row.markerInfos;
    std::vector<std::string> steps{"log start",
                                   "wait-for HomeCanvas/ButtonPlay 60",
                                   "tap HomeCanvas/ButtonPlay",
                                   "wait-for Canvas/PanelLevelSelect",
                                   "wait 0.5",
                                   "tap Canvas/PanelLevelSelect/GridPlay/Content/Cell/ItemImageGroup/Button"};
    for (int level = 1; level <= kLevels; ++level) {
        char picture[16];
        std::snprintf(picture, sizeof picture, "spot%03d", level);
        steps.insert(steps.end(),
                     {"wait-for Canvas/PanelGamePlay 20", "wait 1.5", "log at " + std::to_string(level)});
        for (const MarkerInfo& marker : byPicture[picture]) {
            steps.push_back("tap-canvas " + std::to_string(kCentreX + marker.anchorPos.x) + " " +
                            std::to_string(kBottomCentreY + marker.anchorPos.y));
            steps.push_back("wait 0.3");
        }
        if (level == kLevels) break;
        steps.insert(steps.end(), {"wait-for " + std::string(kNext) + " 10", "wait 1"});
        // Every fifth win asks for a rating first.
        if (level % 5 == 0)
            steps.insert(steps.end(), {"wait-for " + std::string(kRateClose), "wait 0.5",
                                       "tap " + std::string(kRateClose), "wait 1"});
        steps.insert(steps.end(), {"tap " + std::string(kNext), "wait 1"});
    }
    return steps;
}

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// Plays the session and gives the resident size in kB at each "log" step of the script.
std::map<std::string, long> PlaySession(bool headless) {
    engine::test::HostProcess host({"--ad-no-fill", "static_interstitial,video_interstitial"});
    fs::copy(fs::path(SPOTWELL_CONTENT_DIR) / "host", host.root(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    testsupport::TempFolder temp("spotwell-bench");
    std::ofstream(temp / "script.txt") << [] {
        std::string text;
        for (const std::string& step : Script()) text += step + "\n";
        return text;
    }();
    const std::string address = host.Url("");
    std::vector<std::string> arguments{SPOTWELL_PROGRAM,
                                       "--frames",
                                       "1000000",
                                       "--data-dir",
                                       (temp / "data").string(),
                                       "--set",
                                       "asset-host=" + address,
                                       "--set",
                                       "api-host=" + address,
                                       "--set",
                                       "ca-file=" + host.caFile(),
                                       "--set",
                                       "network=online"};
    if (headless) arguments.insert(arguments.begin() + 1, "--headless");
    ::setenv("SPOTWELL_INPUT_SCRIPT", (temp / "script.txt").c_str(), 1);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t game = testsupport::SpawnChild(arguments, pipeEnds[1], true, pipeEnds[0]);
    ::close(pipeEnds[1]);
    ::unsetenv("SPOTWELL_INPUT_SCRIPT");
    std::map<std::string, long> sizes;
    std::string pending;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        pending.append(buffer, static_cast<size_t>(got));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const std::string line = pending.substr(0, end);
            if (const size_t at = line.find("Script: log "); at != std::string::npos)
                sizes[line.substr(at + 12)] = ResidentKilobytes(game);
            if (line.find("Script failed") != std::string::npos ||
                line.find("Script: log at " + std::to_string(kLevels)) != std::string::npos)
                ::kill(game, SIGTERM);
        }
    }
    ::close(pipeEnds[0]);
    ::waitpid(game, nullptr, 0);
    return sizes;
}

void ResidentSize(benchmark::State& state, bool headless, double goalMb) {
    for (auto _ : state) {
        const std::map<std::string, long> sizes = PlaySession(headless);
        const std::string last = "at " + std::to_string(kLevels);
        if (!sizes.count("at 5") || !sizes.count(last))
            return state.SkipWithError("the session did not reach its last level");
        auto mb = [&](const std::string& step) { return static_cast<double>(sizes.at(step)) / 1024; };
        state.counters["level_1_MB"] = mb("at 1");
        state.counters["level_5_MB"] = mb("at 5");
        state.counters["level_60_MB"] = mb(last);
        state.counters["level_60_over_5"] = mb(last) / mb("at 5");
        state.counters["floor_start_MB"] = mb("start");
        state.counters["goal_MB"] = goalMb;
    }
}

void BM_GameResidentSizeHeadless(benchmark::State& state) { ResidentSize(state, true, 120); }

void BM_GameResidentSizeWindow(benchmark::State& state) {
    const char* asked = std::getenv("SPOTWELL_BENCH_WINDOW");
    if (!asked || std::string(asked) != "1" || !std::getenv("DISPLAY"))
        return state.SkipWithError("set SPOTWELL_BENCH_WINDOW=1 with a display to play in a window");
    ResidentSize(state, false, 200);
}

BENCHMARK(BM_GameResidentSizeHeadless)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_GameResidentSizeWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
