// A save while signed in also pushes the progress; with a save in every frame and its pushes going
// out one after another, the frames must stay within one frame's budget (16.7 ms), so that syncing
// never stalls play.
#include <algorithm>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "core/VTLGameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/online/support/OnlineWorld.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPushes = 20;
constexpr double kFixedStep = 1.0 / 60.0;

int PushesReported() {
    int count = 0;
    for (const engine::LogLine& line : engine::Log::Captured())
        count += line.text.rfind("Push data to server with Status success : ", 0) == 0;
    return count;
}

void BM_LongestFrameWhilePushesAreInFlight(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::testing::TempFolder folder;
    onlinetest::GameHost host(folder.Path() / "state");
    onlinetest::OnlineWorld world(host, folder.Path() / "device", 60);
    if (world.SignInAndPull("ada") != "completed") return state.SkipWithError("the sign-in failed");
    world.StepUntil([] { return PushesReported() == 1; });
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFixedStep));
    double longest = 0;
    double longestSave = 0;
    for (auto _ : state) {
        engine::Log::ClearCapture();
        // A save in every frame, each handing its copy to the push line (one push in flight, the
        // newest copy sent when it reports), until 20 pushes have reported.
        for (int frame = 0; frame < 4000 && PushesReported() < kPushes; ++frame) {
            const auto start = Clock::now();
            world.data().SaveData();
            const auto saved = Clock::now();
            longestSave =
                std::max(longestSave, std::chrono::duration<double, std::milli>(saved - start).count());
            world.engine->Frame(static_cast<float>(kFixedStep));
            longest =
                std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - saved).count());
            std::this_thread::sleep_until(start + step);
        }
        if (PushesReported() < kPushes) return state.SkipWithError("not every push reported");
    }
    state.counters["longest_save_ms"] = longestSave;
    state.counters["longest_frame_ms"] = longest;
    state.counters["frame_budget_ms"] = kFixedStep * 1000.0;
}
BENCHMARK(BM_LongestFrameWhilePushesAreInFlight)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
