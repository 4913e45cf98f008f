// The press animations of buttons on the interface tween facility: the bounce before every action
// button's work, the rating prompt's bobble, and the kit's other animations.
#pragma once

#include <functional>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class VTLAnimationButtonExtension {
  public:
    using Action = std::function<void()>;

    static constexpr float BOUNCE_GROW_SECONDS = 0.1f;
    static constexpr float BOUNCE_SETTLE_SECONDS = 0.6f;
    static constexpr float BOBBLE_SECONDS = 0.6f;
    static constexpr float BOBBLE_SHRINK_DELAY = 0.12f;

    // Grows to 1.3 in 0.1 s, settles back to 1 in 0.6 s, then runs `action`.
    static void AnimationBounce(engine::RectTransform& button, Action action);
    // A bobble; `action` runs 0.35 s after the call through the game system's timed wait.
    static void AnimationBobblePlay(engine::RectTransform& button, Action action);
    // Grows, then runs `action` at once while it settles.
    static void AnimationBounceShort(engine::RectTransform& button, Action action);
    // An endless elastic pulse.
    static void Bound(engine::RectTransform& rectTransform);
    // Stops the button's running tweens without their completions.
    static void CancelTween(engine::RectTransform& button);
    // A squash-and-stretch hop; nothing at all (not even `oncomplete`) while the object tweens.
    static void DoBounce(engine::GameObject& starImage, Action oncomplete);
    // The same squash and stretch without the hop, cutting short whatever the object was doing.
    static void DoBounceContinue(engine::GameObject& starImage, Action oncomplete);
};
