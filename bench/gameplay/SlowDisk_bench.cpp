// A level's road on a slow disk: the game's frame loop (an application with the game's stores and
// background writer) from the tap on level 1's cell through its start, the five differences found
// and the results panel after the win, while every sync of the process takes 12 ms. Prints the
// longest frame beside the same road on a disk of normal speed (the floor), and the syncs that ran
// on the main thread, which must be none.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <dlfcn.h>
#include <memory>
#include <thread>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/gameplay/GamePlaySceneBed.h"
#include "core/CoreServices.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/VTLDifferentSpot.h"
#include "gameplay/VTLGamePlayController.h"
#include "gameplay/VTLGamePlayManager.h"
#include "tests/TempFolder.h"

namespace {

std::atomic<int> slowSyncMs{0};
std::atomic<long> mainThreadSyncs{0};
std::thread::id mainThread;

// Every sync of the process goes through here: slowed while a benchmark asks, and counted when the
// main thread makes it.
template <class Sync>
int SlowSync(const char* name, int fd) {
    static const auto real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, name));
    if (std::this_thread::get_id() == mainThread) ++mainThreadSyncs;
    if (const int ms = slowSyncMs.load(); ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return real(fd);
}

}  // namespace

extern "C" int fsync(int fd) { return SlowSync<int (*)(int)>("fsync", fd); }
extern "C" int fdatasync(int fd) { return SlowSync<int (*)(int)>("fdatasync", fd); }

namespace {

double FrameMs(engine::Application& app) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    app.engine().Frame(engine::Application::kFixedStep);
    const auto took = Clock::now() - start;
    // The rest of the 1/60 s is slept, as on screen, so that the writer and the decoder get theirs.
    std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    return std::chrono::duration<double, std::milli>(took).count();
}

// Presses and releases at a screen point, then runs `frames` more frames; the longest of them all.
double TapMs(engine::Application& app, engine::Vector2 screen, int frames) {
    app.injector().Press(screen);
    double longest = FrameMs(app);
    app.injector().Release(screen);
    for (int i = 0; i <= frames; ++i) longest = std::max(longest, FrameMs(app));
    return longest;
}

engine::Vector2 ScreenOf(engine::Application& app, engine::Vector2 world) {
    return app.camera().WorldToScreenPoint(engine::Vector3(world)).XY();
}

// The longest frame of one road through level 1 in a fresh game with the game's stores.
double LongestFrameOfALevel() {
    testsupport::TempFolder folder{"spotwell-bench"};
    engine::Application app({.headless = true, .width = 540, .height = 960});
    engine::Engine& engine = app.engine();
    CoreServices::Install(engine, std::make_unique<engine::DataFolder>(folder / "data"));
    CoreServices::Install(engine, std::make_unique<engine::Preferences>(folder / "preferences.json"));
    CoreServices::Install(engine, std::make_unique<engine::FileWriter>());
    gameplaybench::OpenGamePlayScene(app);
    VTLGamePlayController& controller = *engine.FindObjectOfType<VTLGamePlayManager>()->gamePlayController;
    engine::GameObject& cell =
        *engine.Find("Canvas")->FindChild("PanelLevelSelect/GridPlay/Content/Cell/ItemImageGroup/Button");
    const auto corners = cell.GetComponent<engine::RectTransform>()->GetWorldCorners();
    double longest = TapMs(app, ScreenOf(app, (corners[0] + corners[2]) * 0.5f), 0);
    for (int frame = 0; frame < 120 && controller.waitingForPictures(); ++frame)
        longest = std::max(longest, FrameMs(app));
    for (const auto& spot : *controller.spotListBottom)
        longest = std::max(longest, TapMs(app, ScreenOf(app, spot->transform().position().XY()), 2));
    // The session ends 1.5 s after the win, the records and the rating count are saved, and the
    // results panel opens.
    for (int frame = 0; frame < 150; ++frame) longest = std::max(longest, FrameMs(app));
    return longest;
}

void BM_LevelRoadOnASlowDisk(benchmark::State& state) {
    engine::Log::SetEcho(false);
    mainThread = std::this_thread::get_id();
    double longest = 0, floor = 0;
    long syncs = 0;
    for (auto _ : state) {
        slowSyncMs = 0;
        floor = std::max(floor, LongestFrameOfALevel());
        slowSyncMs = 12;
        const long before = mainThreadSyncs;
        longest = std::max(longest, LongestFrameOfALevel());
        syncs += mainThreadSyncs - before;
        slowSyncMs = 0;
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["floor_ms"] = floor;
    state.counters["main_thread_syncs"] = static_cast<double>(syncs);
    state.counters["goal_ms"] = 16.7;
}
BENCHMARK(BM_LevelRoadOnASlowDisk)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
