// Per-frame cost of the animation phase with many tweens and clips, and of the tap hit test over
// a scene full of colliders.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"

using namespace engine;

namespace {

// The tweens ping-pong without end, so none finishes and each round animates the same 1000 however
// many rounds are run.
void BM_Animate1000EndlessTweens(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1000; ++i) {
        Tween::Scale(engine.CreateObject("Pulse"), Vector3{1.2f, 1.2f, 1}, 1.0f)
            .SetEase(Ease::OutElastic)
            .SetLoopPingPong();
    }
    AnimationSystem& system = AnimationSystem::Of(engine);
    for (auto _ : state) {
        // The clock is advanced by hand and no whole frame is run, so the figure holds the
        // animation phase and not the rest of a frame.
        engine.time().Advance(1.0f / 60);
        system.Animate();
    }
}
BENCHMARK(BM_Animate1000EndlessTweens)->Unit(benchmark::kMicrosecond);

void BM_Animate200LoopingClips(benchmark::State& state) {
    Engine engine;
    auto clip = std::make_shared<AnimatorClip>("Idle");
    // One loop lasts a second, so at 1/60 s a round each animator passes the event at 0.5 about
    // once in 60 rounds.
    clip->AddCurve("", AnimatedProperty::LocalScaleX, {{0, 1}, {0.5f, 1.1f}, {1, 1}})
        .AddCurve("", AnimatedProperty::LocalPositionY, {{0, 0}, {1, 1}})
        .AddEvent(0.5f, "Halfway")
        .SetLoop(true);
    // All 200 animators share the one clip.
    for (int i = 0; i < 200; ++i) {
        auto& animator = engine.CreateObject("Idle").AddComponent<Animator>();
        animator.AddState("Idle", clip);
        animator.Play("Idle");
    }
    AnimationSystem& system = AnimationSystem::Of(engine);
    for (auto _ : state) {
        engine.time().Advance(1.0f / 60);
        system.Animate();
    }
}
BENCHMARK(BM_Animate200LoopingClips)->Unit(benchmark::kMicrosecond);

void BM_OverlapPointAmong500Colliders(benchmark::State& state) {
    Engine engine;
    GameObject& picture = engine.CreateObject("Picture");
    for (int i = 0; i < 500; ++i) {
        GameObject& spot = picture.CreateChild("Spot");
        // The spots form 25 columns and 20 rows one unit apart: i = 137 lands in column 12, row 5.
        spot.transform().SetLocalPosition({static_cast<float>(i % 25), static_cast<float>(i / 25), 0});
        if (i % 2 == 0) {
            spot.AddComponent<CircleCollider2D>().radius = 0.6f;
        } else {
            spot.AddComponent<BoxCollider2D>().size = {1.2f, 1.2f};
        }
    }
    // Just one spot covers this point: i = 262 at (12, 10), a circle 0.42 away with radius 0.6.
    for (auto _ : state) benchmark::DoNotOptimize(Physics2D::OverlapPointAll(engine, {12.3f, 9.7f}));
}
BENCHMARK(BM_OverlapPointAmong500Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
