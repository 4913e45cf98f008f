// The interface tween facility: one-call animations of a scene object's scale, position, rotation
// and alpha, or of any float, with an easing curve, a delay, ping-pong loops and one completion call.
//
//   Tween::Scale(button, Vector3{1.3f, 1.3f, 1}, 0.1f).SetEase(Ease::OutQuad).SetOnComplete([&] { ... });
//
// A tween starts from the value its object has when the tween's delay is over, runs in game time
// (standing still at time scale 0) unless SetUseRealTime is asked for, and calls its completion
// once, at the end, on the main thread. A tween whose object is destroyed ends silently. Two tweens
// on the same value both apply each frame, the newer one last, so the newer one wins while both run.
#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenRunner.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class RectTransform;

// Identifies one started tween; every setter is ignored once the tween has ended.
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    // Linear until set.
    TweenHandle& SetEase(Ease ease);
    // Seconds before the tween starts (and reads its start value).
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetOnComplete(std::function<void()> onComplete);
    // Goes to the end value and back `cycles` times, then completes back at the start value;
    // a negative count loops forever and never completes.
    TweenHandle& SetLoopPingPong(int cycles = -1);
    // Real time instead of game time: the tween moves on while the time scale is 0.
    TweenHandle& SetUseRealTime(bool realTime = true);

    bool IsRunning() const;
    // Ends the tween without its completion.
    void Cancel();
    explicit operator bool() const { return IsRunning(); }

  private:
    std::weak_ptr<TweenState> state_;
};

class Tween {
  public:
    static TweenHandle Scale(GameObject& object, Vector3 to, float duration);
    // Position in world space.
    static TweenHandle Move(GameObject& object, Vector3 to, float duration);
    // Position in the parent's space.
    static TweenHandle MoveLocal(GameObject& object, Vector3 to, float duration);
    static TweenHandle MoveLocalY(GameObject& object, float y, float duration);
    // The layout rectangle's anchored position to (x, y, 0).
    static TweenHandle MoveAnchored(RectTransform& rect, Vector2 to, float duration);
    // The world rotation about z to `degrees` (no wrapping: 0 to 360 is a full turn).
    static TweenHandle RotateZ(GameObject& object, float degrees, float duration);
    // The local Euler angles to `degrees`.
    static TweenHandle RotateLocal(GameObject& object, Vector3 degrees, float duration);
    // The object's canvas group when it has one, else every graphic in its subtree (inactive ones
    // too), each from its own alpha.
    static TweenHandle Alpha(GameObject& object, float to, float duration);
    // Calls `onUpdate` with a value from `from` to `to` every frame; `owner` ties the tween's life
    // to an object like every other tween.
    static TweenHandle Value(GameObject& owner, float from, float to, float duration,
                             std::function<void(float)> onUpdate);

    // Whether the object has tweens that run or wait for their delay.
    static bool IsTweening(const GameObject& object);
    // Ends the object's tweens without their completions.
    static void Cancel(GameObject& object);
};

}  // namespace engine
