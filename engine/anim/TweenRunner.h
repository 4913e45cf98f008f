// The running tweens of one engine, advanced once per frame after game code. A tween changes one
// value of a scene object from the value it has when the tween starts (after its delay) to an end
// value, over a duration of game time (or real time), shaped by an easing curve.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
struct Time;

// Tweens of the interface facility and path tweens share one runner, but each facility sees and
// cancels only its own.
enum class TweenGroup { Interface, Path };

struct TweenState {
    uint64_t id = 0;
    TweenGroup group = TweenGroup::Interface;
    // The animated object; the tween ends silently (no completion) once it is destroyed.
    Ref<GameObject> target;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    // 0: once; n > 0: n trips there and back; -1: there and back forever.
    int pingPongCycles = 0;
    bool realTime = false;
    double createdGameTime = 0;
    double createdRealTime = 0;
    // Reads the start value when the delay is over.
    std::function<void()> begin;
    // Sets the value for a mix of 0 (start value) to 1 (end value); eased mixes may overshoot.
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    bool started = false;
    bool finished = false;
};

class TweenRunner {
  public:
    explicit TweenRunner(const Time& time) : time_(time) {}

    std::shared_ptr<TweenState> Add(GameObject& target, TweenGroup group, float duration,
                                    std::function<void()> begin, std::function<void(float)> apply);
    // Steps every tween that existed when the pass began; tweens started during the pass (from a
    // completion, say) take their first step next frame. Completions run last in their tween's step.
    void Advance();
    // Ends the group's tweens on `target` without their completions.
    void Cancel(const GameObject& target, TweenGroup group);
    bool IsTweening(const GameObject& target, TweenGroup group) const;
    // The oldest unfinished tween of the group on `target`; none when there is none.
    std::shared_ptr<TweenState> FirstOn(const GameObject& target, TweenGroup group) const;
    size_t runningCount() const;

  private:
    void Step(TweenState& tween, double elapsed);

    const Time& time_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
    uint64_t lastId_ = 0;
};

}  // namespace engine
