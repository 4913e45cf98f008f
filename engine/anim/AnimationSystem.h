// The engine's animation: tweens, path tweens and playing clips (animators and animation players),
// all advanced in the frame's animation phase, after game code, so that they apply on top of what
// game code set. Created on first use.
#pragma once

#include <vector>

#include "engine/anim/TweenRunner.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationComponent;
class Engine;

class AnimationSystem : public FrameSystem {
  public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    static AnimationSystem& Of(Engine& engine);
    // None until something animated.
    static AnimationSystem* Find(const Engine& engine);

    TweenRunner& tweens() { return tweens_; }
    // Called by a clip component when it starts playing; it is advanced while it plays.
    void Register(AnimationComponent& component);

    // Something moves: a tween runs or a clip plays. The window keeps redrawing while this holds.
    bool Busy() const;
    bool MovesByItself() const override { return Busy(); }

    // Tweens first, then clips, so that a clip wins over a tween on the same value.
    void Animate() override;

  private:
    Engine& engine_;
    TweenRunner tweens_;
    std::vector<Ref<AnimationComponent>> playing_;
};

}  // namespace engine
