#include "engine/core/Runner.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Engine.h"

namespace engine {

void HeadlessRunner::Step(int frames) {
    for (int i = 0; i < frames && !engine_.quitRequested(); ++i) engine_.Frame(step_);
}

void HeadlessRunner::RunFor(float seconds) {
    int frames = std::max(1, static_cast<int>(seconds / step_ + 0.5f));
    Step(frames);
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

void RunRealTime(Engine& engine, int framesPerSecond, long maxFrames) {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration<double>(1.0 / framesPerSecond);
    constexpr float kLongestFrame = 0.25f;
    auto last = Clock::now();
    auto next = last + std::chrono::duration_cast<Clock::duration>(period);
    for (long frame = 0; !engine.quitRequested() && (maxFrames <= 0 || frame < maxFrames); ++frame) {
        auto now = Clock::now();
        float delta = std::min(kLongestFrame, std::chrono::duration<float>(now - last).count());
        last = now;
        engine.Frame(delta);
        std::this_thread::sleep_until(next);
        next += std::chrono::duration_cast<Clock::duration>(period);
        // After a stall, pace from now instead of rushing to catch up.
        if (next < Clock::now()) next = Clock::now() + std::chrono::duration_cast<Clock::duration>(period);
    }
}

}  // namespace engine
