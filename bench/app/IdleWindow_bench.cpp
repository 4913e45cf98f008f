// The built game in a window with nothing moving, against the built local host: the share of one
// core that the whole process (every thread) takes, read from /proc, once the home screen is up and
// once level 1 is on screen, after an input script has brought it there and the screen has settled.
// The goal is under 0.2% of a core. SPOTWELL_IDLE_SECONDS sets the measured time (5 s unless told);
// it needs a display whose driver can wait for events (X11, e.g. Xvfb): SDL's offscreen driver
// polls every millisecond instead.
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "tests/TempFolder.h"
#include "tests/engine/net/HostProcess.h"
#include "tests/support/SpawnChild.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kToHome{"wait-for HomeCanvas/ButtonPlay 60"};
const std::vector<std::string> kToLevel{
    "wait-for HomeCanvas/ButtonPlay 60",
    "tap HomeCanvas/ButtonPlay",
    "wait-for Canvas/PanelLevelSelect",
    "tap Canvas/PanelLevelSelect/GridPlay/Content/Cell/ItemImageGroup/Button",
    "wait-for Canvas/PanelGamePlay",
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Nanoseconds on a processor, summed over the process's threads.
double ProcessCpuSeconds(pid_t pid) {
    double total = 0;
    std::error_code error;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream stat(task.path() / "schedstat");
        double onCpu = 0;
        if (stat >> onCpu) total += onCpu;
    }
    return total * 1e-9;
}

double IdleSeconds() {
    const char* told = std::getenv("SPOTWELL_IDLE_SECONDS");
    const double seconds = told ? std::atof(told) : 0;
    return seconds > 0 ? seconds : 5;
}

void IdleScreen(benchmark::State& state, const std::vector<std::string>& steps) {
    engine::test::HostProcess host;
    fs::copy(fs::path(SPOTWELL_CONTENT_DIR) / "host", host.root(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    testsupport::TempFolder temp{"spotwell-bench"};
    const fs::path script = temp / "script.txt";
    std::ofstream(script) << [&] {
        std::string text;
        for (const std::string& step : steps) text += step + "\n";
        return text + "wait 2\nlog settled\n";
    }();
    const fs::path log = temp / "game.log";
    ::setenv("SPOTWELL_INPUT_SCRIPT", script.c_str(), 1);
    const int logFd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string address = host.Url("");
    const pid_t game = testsupport::SpawnChild(
        {SPOTWELL_PROGRAM, "--data-dir", (temp / "data").string(), "--set", "asset-host=" + address, "--set",
         "api-host=" + address, "--set", "ca-file=" + host.caFile()},
        logFd, true);
    ::close(logFd);
    ::unsetenv("SPOTWELL_INPUT_SCRIPT");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ReadText(log).find("Script: log settled") == std::string::npos &&
           std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const bool settled = ReadText(log).find("Script: log settled") != std::string::npos;
    double share = 0;
    for (auto _ : state) {
        const double cpu = ProcessCpuSeconds(game);
        const auto wall = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(IdleSeconds()));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
        share = (ProcessCpuSeconds(game) - cpu) / seconds;
    }
    // The game quits on SIGTERM; one that hangs is killed.
    ::kill(game, SIGTERM);
    int status = 0;
    for (int i = 0; i < 100 && ::waitpid(game, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (::waitpid(game, &status, WNOHANG) == 0) {
        ::kill(game, SIGKILL);
        ::waitpid(game, &status, 0);
    }
    if (!settled) return state.SkipWithError("the game did not reach the screen");
    state.counters["core_share_pct"] = share * 100;
    state.counters["goal_pct"] = 0.2;
}

void BM_IdleGameWindowHome(benchmark::State& state) { IdleScreen(state, kToHome); }
void BM_IdleGameWindowLevel(benchmark::State& state) { IdleScreen(state, kToLevel); }
BENCHMARK(BM_IdleGameWindowHome)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleGameWindowLevel)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
