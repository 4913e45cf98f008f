/*
 * Keeps the started tweens in one list and moves each along once per Advance call. Add stores a
 * shared state with the times of both clocks; Advance turns the chosen clock into elapsed time,
 * and Step turns that into a mix for the tween's apply callback. Ending or cancelling a tween just
 * sets its finished flag, and the entry leaves the list at the end of a pass, so the queries have
 * to test the flag too.
 */
#include "engine/anim/TweenRunner.h"

#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Frame steps add up in floating point; a tween that is due within this much counts as done, so
// that a 0.1 s tween at 60 frames per second ends on its sixth frame.
constexpr double kDueSlack = 1e-5;

// An object can be marked destroyed while the reference still reaches it, so both an empty
// reference and the mark count as dead.
bool Alive(const TweenState& tween) {
    const GameObject* target = tween.target.get();
    return target && !target->destroyed();
}

}  // namespace

std::shared_ptr<TweenState> TweenRunner::Add(GameObject& target, TweenGroup group, float duration,
                                             std::function<void()> begin, std::function<void(float)> apply) {
    auto tween = std::make_shared<TweenState>();
    tween->id = ++lastId_;
    tween->group = group;
    tween->target = target.ref();
    tween->duration = duration;
    // Both clocks are noted because realTime may still be switched on the handle after this call.
    tween->createdGameTime = time_.time;
    tween->createdRealTime = time_.realtimeSinceStartup;
    tween->begin = std::move(begin);
    tween->apply = std::move(apply);
    tweens_.push_back(tween);
    return tween;
}

void TweenRunner::Advance() {
    // Callbacks may add tweens and make the vector reallocate, so the count is fixed here and the
    // loop holds its own shared pointer, not a reference into the vector.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenState> tween = tweens_[i];
        if (tween->finished) continue;
        if (!Alive(*tween)) {
            tween->finished = true;
            continue;
        }
        const double now = tween->realTime ? time_.realtimeSinceStartup : time_.time;
        const double created = tween->realTime ? tween->createdRealTime : tween->createdGameTime;
        // Created at 2.0 with a delay of 0.5, a tween has -0.1 elapsed at 2.4 and waits.
        const double elapsed = now - created - tween->delay;
        if (elapsed < 0) continue;
        if (!tween->started) {
            tween->started = true;
            if (tween->begin) RunGuarded(tween->begin, "A tween callback");
        }
        Step(*tween, elapsed);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) { return t->finished; });
}

// With a duration of 0.5 and one cycle there are 2 legs, so the end is at 1.0. At 0.6 the position
// is 1.2: leg 1, progress 0.2, and a linear mix of 0.2 is turned into 0.8 on the way back.
void TweenRunner::Step(TweenState& tween, double elapsed) {
    const bool forever = tween.pingPongCycles < 0;
    const double legs = tween.pingPongCycles > 0 ? 2.0 * tween.pingPongCycles : 1.0;
    const double duration = tween.duration;
    if (!forever && elapsed >= duration * legs - kDueSlack) {
        // A trip there and back ends where it started.
        const float endMix = tween.pingPongCycles > 0 ? 0.0f : 1.0f;
        if (tween.apply) RunGuarded([&] { tween.apply(endMix); }, "A tween callback");
        // Set before the completion runs, so a completion that asks IsTweening no longer finds
        // this tween.
        tween.finished = true;
        if (tween.onComplete) RunGuarded(tween.onComplete, "A tween callback");
        return;
    }
    // Only an endless loop gets here without a duration, as a finite tween has met the end test
    // above; returning avoids the division by zero.
    if (duration <= 0) {
        if (tween.apply) RunGuarded([&] { tween.apply(1.0f); }, "A tween callback");
        return;
    }
    const double position = elapsed / duration;
    const double leg = std::floor(position);
    const float progress = static_cast<float>(position - leg);
    float mix = EaseValue(tween.ease, progress);
    // Each leg back eases out of its own start just as the leg there does.
    if (static_cast<int64_t>(leg) % 2 == 1) mix = 1 - mix;
    if (tween.apply) RunGuarded([&] { tween.apply(mix); }, "A tween callback");
}

void TweenRunner::Cancel(const GameObject& target, TweenGroup group) {
    for (const auto& tween : tweens_) {
        if (tween->group == group && tween->target.get() == &target) tween->finished = true;
    }
}

bool TweenRunner::IsTweening(const GameObject& target, TweenGroup group) const {
    return FirstOn(target, group) != nullptr;
}

std::shared_ptr<TweenState> TweenRunner::FirstOn(const GameObject& target, TweenGroup group) const {
    // Add appends and erasing keeps the order, so the first match is the oldest.
    for (const auto& tween : tweens_) {
        if (!tween->finished && tween->group == group && tween->target.get() == &target) return tween;
    }
    return nullptr;
}

size_t TweenRunner::runningCount() const {
    size_t count = 0;
    for (const auto& tween : tweens_) {
        // Tweens waiting for their delay count as well.
        if (!tween->finished && Alive(*tween)) ++count;
    }
    return count;
}

}  // namespace engine
