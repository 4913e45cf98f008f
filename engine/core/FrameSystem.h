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

    // Whether work outside the main thread (a transfer, a worker's job) is under way. A fixed-step
    // headless run lets such a frame last as long as a frame on screen, so that the work ends in as
    // many frames as it would there instead of never, however fast the frames are.
    virtual bool AwaitsOutsideWork() const { return false; }
    // Whether what this system shows or raises changes with time alone (a tween, a playing video,
    // an event queued for the next frame): the loop then keeps its frames running.
    virtual bool MovesByItself() const { return false; }
};

}  // namespace engine
