// A platform service that takes part in the frame (input, animation, layout, drawing, saving).
#pragma once

namespace engine {

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    // Before any game code: input is read and results posted by worker threads are handed over.
    virtual void BeginFrame() {}
    // After the game's per-frame calls, routines and delayed calls: tweens and animators advance.
    virtual void Animate() {}
    // After the scene switch, so that a new scene is laid out and drawn in its first frame.
    virtual void Layout() {}
    virtual void Draw() {}
    // After destroyed objects are gone: stored state is written.
    virtual void EndFrame() {}
};

}  // namespace engine
