// The base of components that play clips on their object (Animator, AnimationPlayer): the
// playhead, its speed and clock, and the hook the animation system advances every frame.
#pragma once

#include <memory>

#include "engine/anim/ClipPlayback.h"
#include "engine/core/Component.h"

namespace engine {

struct Time;

class AnimationComponent : public Component {
  public:
    AnimationComponent() = default;
    // A clone has the same settings and plays nothing yet.
    AnimationComponent(const AnimationComponent& other)
        : Component(other), speed(other.speed), useUnscaledTime(other.useUnscaledTime) {}

    float speed = 1;
    // Real time instead of game time: plays on while the time scale is 0.
    bool useUnscaledTime = false;

    bool clipPlaying() const { return playback_.playing(); }

  protected:
    void StartClip(std::shared_ptr<const AnimatorClip> clip);
    const ClipPlayback& playback() const { return playback_; }
    // Switching the object or component off stops the clip where it is.
    void OnDisable() override { playback_.Stop(); }

  private:
    friend class AnimationSystem;
    void AdvanceClip(const Time& time) { playback_.Advance(gameObject(), time, speed, useUnscaledTime); }

    ClipPlayback playback_;
};

}  // namespace engine
