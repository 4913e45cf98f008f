// The marker editor's generation from hint images in the real "Editor" scene of a headless
// application, frame by frame: the work of one picture's generation spread over its frames and its
// longest frame, then the automatic run over every level of the generated content.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "app/EditorScene.h"
#include "core/CoreServices.h"
#include "editor/ImageNavigator.h"
#include "editor/MarkerManager.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "screens/SharedServiceObjects.h"
#include "tests/engine/io/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Editor {
    Editor() {
        engine::LaunchOptions options;
        options.dataDir = folder.Path().string();
        options.settings = {{"network", "offline"}};
        CoreServices::InstallForLaunch(app.engine(), options);
        RegisterEditorScene(app.engine());
        app.engine().scenes().sceneLoaded.Add(
            [this](const std::string&) { AddSharedServiceObjects(app.engine()); });
        app.engine().scenes().LoadScene("Editor");
        app.Step(2);
    }
    MarkerManager& manager() { return *app.engine().Find("Editor")->GetComponent<MarkerManager>(); }
    ImageNavigator& navigator() { return *app.engine().Find("Editor")->GetComponent<ImageNavigator>(); }
    bool Generating() { return manager().panelWaiting->activeSelf(); }
    // One frame; gives its duration in milliseconds.
    double TimedStep() {
        const auto start = Clock::now();
        app.Step();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    engine::testing::TempFolder folder;
    engine::Application app{{.headless = true}};
};

// Frames of the Part's own waits (1 s, 0.01 s per colour, 0.1 s) do no work but are stepped too, so
// the work figure is the sum of every frame of the run, an upper bound.
void BM_GenerateOneHintImage(benchmark::State& state) {
    engine::Log::SetEcho(false);
    double work = 0;
    double longest = 0;
    int frames = 0;
    for (auto _ : state) {
        Editor editor;
        editor.manager().OnClick_GenMarker();
        work = longest = 0;
        frames = 0;
        while (editor.Generating() && frames < 600) {
            const double ms = editor.TimedStep();
            work += ms;
            longest = std::max(longest, ms);
            ++frames;
        }
        if (editor.Generating()) return state.SkipWithError("the generation did not end");
        state.SetIterationTime(work / 1000.0);
    }
    state.counters["work_ms"] = work;
    state.counters["work_goal_ms"] = 50;
    state.counters["longest_frame_ms"] = longest;
    state.counters["frame_budget_ms"] = engine::Application::kFixedStep * 1000.0;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_GenerateOneHintImage)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5);

// Every level in turn, each saved before the step to the next, as the "Gen. all" button runs it.
void BM_GenerateAllLevels(benchmark::State& state) {
    engine::Log::SetEcho(false);
    double longest = 0;
    double gameSeconds = 0;
    for (auto _ : state) {
        Editor editor;
        const auto start = Clock::now();
        editor.manager().OnClick_GenMarkerAuto();
        int frames = 0;
        while (editor.Generating() && frames < 60 * 300) {
            longest = std::max(longest, editor.TimedStep());
            ++frames;
        }
        if (editor.Generating()) return state.SkipWithError("the automatic run did not end");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        gameSeconds = frames * engine::Application::kFixedStep;
        state.counters["levels"] = static_cast<double>(editor.navigator().index + 1);
    }
    state.counters["goal_s"] = 10;
    state.counters["game_time_s"] = gameSeconds;
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_GenerateAllLevels)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
