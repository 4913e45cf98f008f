// Drives an engine: a fixed-step headless runner for tests and a real-time loop for the window.
#pragma once

#include <functional>

namespace engine {

class Engine;

// Steps frames of a fixed duration; tests inject input between steps.
class HeadlessRunner {
  public:
    explicit HeadlessRunner(Engine& engine, float step = 1.0f / 60.0f) : engine_(engine), step_(step) {}
    void Step(int frames = 1);
    // Steps until `seconds` of unscaled time have passed (at least one frame).
    void RunFor(float seconds);
    // Steps until `done` holds or `maxFrames` have run; returns whether `done` held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

  private:
    Engine& engine_;
    float step_;
};

}  // namespace engine
