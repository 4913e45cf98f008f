// Engine frame overhead: per-frame calls of many components, and many routines resumed at once.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"

using namespace engine;

namespace {

struct Counter : Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// The routine never ends, and its zero wait needs no game time to pass, so it can be resumed again
// and again.
struct Sleeper : Component {
    Routine Sleep() {
        for (;;) co_await WaitForSeconds(0.0f);
    }
    void Start() override { StartCoroutine(Sleep()); }
};

void BM_FrameWith1000ObjectsOf3Components(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1000; ++i) {
        GameObject& object = engine.CreateObject("Object");
        object.AddComponent<Counter>();
        object.AddComponent<Counter>();
        object.AddComponent<Counter>();
    }
    // An untimed frame takes the first-frame work out of the measure.
    engine.Frame(1.0f / 60);
    for (auto _ : state) engine.Frame(1.0f / 60);
}
BENCHMARK(BM_FrameWith1000ObjectsOf3Components)->Unit(benchmark::kMicrosecond);

void BM_Resume1000RoutinesWaitingOnGameTime(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1000; ++i) engine.CreateObject("Sleeper").AddComponent<Sleeper>();
    // These frames start the routines. The timed loop then calls ResumeAll alone, without a frame
    // to move game time on, so a longer wait would not come due there.
    engine.Frame(1.0f / 60);
    engine.Frame(1.0f / 60);
    for (auto _ : state) engine.routines().ResumeAll();
    state.counters["routines"] = static_cast<double>(engine.routines().runningCount());
}
BENCHMARK(BM_Resume1000RoutinesWaitingOnGameTime)->Unit(benchmark::kMicrosecond);

}  // namespace
