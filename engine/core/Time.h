// The engine's clocks: scaled game time, real time, frame counters.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
    // Multiplies every frame's game-time advance; 0 freezes game time and game-time waits.
    float timeScale = 1.0f;
    // Seconds of scaled game time since start-up.
    double time = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    // Seconds of real (unscaled) time since start-up. Headless runs advance it by the fixed step.
    double realtimeSinceStartup = 0.0;
    // Scaled game time since the current scene was opened.
    double timeSinceLevelLoad = 0.0;
    int64_t frameCount = 0;

    void Advance(float unscaledDelta) {
        unscaledDeltaTime = unscaledDelta;
        deltaTime = unscaledDelta * timeScale;
        time += deltaTime;
        timeSinceLevelLoad += deltaTime;
        realtimeSinceStartup += unscaledDelta;
        ++frameCount;
    }
};

}  // namespace engine
