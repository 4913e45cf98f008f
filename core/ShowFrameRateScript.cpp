/*
 * Measures the frame rate in an endless coroutine, begun in Start, and writes it to the text
 * widget of its object.
 */
#include "core/ShowFrameRateScript.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void ShowFrameRateScript::Start() {
    frameRate = engine::RefTo(gameObject().GetComponent<engine::Text>());
    StartCoroutine(FPS());
}

engine::Routine ShowFrameRateScript::FPS() {
    for (;;) {
        const engine::Time& time = engine().time();
        const int64_t lastFrameCount = time.frameCount;
        const double lastTime = time.realtimeSinceStartup;
        co_await engine::WaitForSeconds(frequency);
        // The wait runs on game time but the span is real time: 30 frames in 0.5 real seconds give
        // 60.
        const double timeSpan = engine().time().realtimeSinceStartup - lastTime;
        const int64_t frameCount = engine().time().frameCount - lastFrameCount;
        // A span of zero keeps the last rate instead of dividing by it.
        if (timeSpan > 0)
            FramesPerSec = static_cast<float>(std::nearbyint(static_cast<double>(frameCount) / timeSpan));
        if (frameRate) frameRate->SetText(std::to_string(static_cast<int>(FramesPerSec)) + " fps");
    }
}
