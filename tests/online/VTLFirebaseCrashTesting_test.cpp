/*
 * Steps a component that raises a test exception at a fixed interval and checks that frames keep
 * running after each one.
 */
#include "online/VTLFirebaseCrashTesting.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"

TEST(VTLFirebaseCrashTesting, RaisesOnFrames1And62And123AndTheGameRunsOn) {
    engine::Log::SetEcho(false);
    engine::Log::ClearCapture();
    engine::Engine engine;
    engine::HeadlessRunner runner(engine);
    engine.CreateObject("Crash").AddComponent<VTLFirebaseCrashTesting>();

    std::vector<int64_t> failingFrames;
    for (int frame = 1; frame <= 130; ++frame) {
        // Cleared every frame, so a match belongs to the frame just stepped.
        engine::Log::ClearCapture();
        runner.Step();
        if (engine::Log::Contains("test exception please ignore"))
            failingFrames.push_back(engine.time().frameCount);
    }
    // The period is 61 frames: 60 count down and the next raises. The fourth would be frame 184,
    // past the loop's end.
    EXPECT_EQ(failingFrames, (std::vector<int64_t>{1, 62, 123}));
}

TEST(VTLFirebaseCrashTesting, TheCounterCarriesOverADisableAndEnable) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    engine::HeadlessRunner runner(engine);
    auto& crash = engine.CreateObject("Crash").AddComponent<VTLFirebaseCrashTesting>();
    runner.Step(11);
    // Frame 1 raises and sets 60; frames 2 to 11 take off ten.
    EXPECT_EQ(crash.updatesBeforeException, 50);
    crash.gameObject().SetActive(false);
    runner.Step(5);
    crash.gameObject().SetActive(true);
    runner.Step();
    EXPECT_EQ(crash.updatesBeforeException, 49);
}
