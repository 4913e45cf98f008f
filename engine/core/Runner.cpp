#include "engine/core/Runner.h"

#include <algorithm>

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

}  // namespace engine
