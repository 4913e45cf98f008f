/*
 * Plays scale tweens on UI objects, with a one-unit hop added in one case. Where steps must follow
 * each other, the completion of one tween starts the next, and the caller's action travels down
 * the chain inside the lambdas. Cancelling the running tween therefore also drops the steps after
 * it and the action. The lambdas hold the object as an engine::Ref, since they run long after the
 * call has returned.
 */
#include "screens/buttonkit/VTLAnimationButtonExtension.h"

#include <utility>

#include "core/VTLGameSystem.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Ease;
using engine::Tween;
using engine::Vector3;

// The step time of the squash-and-stretch hops.
constexpr float STEP = 0.05f;

// Callers may pass no action; calling an empty std::function would throw std::bad_function_call.
void Run(const VTLAnimationButtonExtension::Action& action) {
    if (action) action();
}

// The three scale steps of the squash and stretch, then `oncomplete`.
void SquashAndStretch(engine::GameObject& object, VTLAnimationButtonExtension::Action oncomplete,
                      std::function<void()> onStretch, std::function<void()> onSettle) {
    // The steps take 0.05 s, 0.15 s and 0.95 s, so `oncomplete` runs about 1.15 s after the start.
    // `onStretch` fires as the second step begins and `onSettle` as the third begins.
    Tween::Scale(object, {1.2f, 0.8f, 1}, STEP)
        .SetOnComplete([target = object.ref(), oncomplete = std::move(oncomplete), onStretch, onSettle] {
            if (onStretch) onStretch();
            Tween::Scale(*target, {0.8f, 1.05f, 1}, STEP + 0.1f)
                .SetOnComplete([target, oncomplete, onSettle] {
                    if (onSettle) onSettle();
                    Tween::Scale(*target, {1, 1, 1}, STEP + 0.9f)
                        .SetEase(Ease::OutElastic)
                        .SetOnComplete([oncomplete] { Run(oncomplete); });
                });
        });
}

}  // namespace

void VTLAnimationButtonExtension::AnimationBounce(engine::RectTransform& button, Action action) {
    engine::GameObject& object = button.gameObject();
    Tween::Scale(object, {1.3f, 1.3f, 1.3f}, BOUNCE_GROW_SECONDS)
        .SetEase(Ease::OutQuad)
        .SetOnComplete([target = object.ref(), action = std::move(action)] {
            Tween::Scale(*target, {1, 1, 1}, BOUNCE_SETTLE_SECONDS)
                .SetEase(Ease::OutElastic)
                .SetOnComplete([action] { Run(action); });
        });
}

void VTLAnimationButtonExtension::AnimationBobblePlay(engine::RectTransform& button, Action action) {
    engine::GameObject& object = button.gameObject();
    if (Tween::IsTweening(object)) Tween::Cancel(object);
    Tween::Scale(object, {1.3f, 1.3f, 0}, BOBBLE_SECONDS).SetEase(Ease::OutElastic);
    // Starts 0.12 s into the 0.6 s growth, so both tweens run together until 0.6 s and this one
    // ends at 0.72 s.
    Tween::Scale(object, {1, 1, 0}, BOBBLE_SECONDS).SetEase(Ease::OutElastic).SetDelay(BOBBLE_SHRINK_DELAY);
    VTLGameSystem::Instance().WaittingForAction(std::move(action));
}

void VTLAnimationButtonExtension::AnimationBounceShort(engine::RectTransform& button, Action action) {
    engine::GameObject& object = button.gameObject();
    Tween::Scale(object, {1.3f, 1.3f, 1.3f}, BOUNCE_GROW_SECONDS)
        .SetEase(Ease::OutQuad)
        .SetOnComplete([target = object.ref(), action = std::move(action)] {
            // The settling tween is started before the action runs, so the action finds the button
            // still tweening.
            Tween::Scale(*target, {1, 1, 1}, BOUNCE_SETTLE_SECONDS).SetEase(Ease::OutElastic);
            Run(action);
        });
}

void VTLAnimationButtonExtension::Bound(engine::RectTransform& rectTransform) {
    engine::GameObject& object = rectTransform.gameObject();
    // Sets the far end of the pulse: the loop swings between 1.3 and 1 and has no completion.
    object.transform().SetLocalScale({1.3f, 1.3f, 1});
    Tween::Scale(object, {1, 1, 1}, 1).SetEase(Ease::OutElastic).SetLoopPingPong();
}

void VTLAnimationButtonExtension::CancelTween(engine::RectTransform& button) {
    if (Tween::IsTweening(button.gameObject())) Tween::Cancel(button.gameObject());
}

void VTLAnimationButtonExtension::DoBounce(engine::GameObject& starImage, Action oncomplete) {
    if (Tween::IsTweening(starImage)) return;
    // Read only after the tweening check; in the middle of a hop this would be the raised height,
    // and the object would come to rest one unit too high.
    const float startY = starImage.transform().localPosition().y;
    const engine::Ref<engine::GameObject> target = starImage.ref();
    SquashAndStretch(
        starImage, std::move(oncomplete), [target, startY] { Tween::MoveLocalY(*target, startY + 1, STEP); },
        [target, startY] { Tween::MoveLocalY(*target, startY, STEP); });
}

void VTLAnimationButtonExtension::DoBounceContinue(engine::GameObject& starImage, Action oncomplete) {
    Tween::Cancel(starImage);
    // The null callbacks become empty functions, which the chain skips, so the height stays
    // untouched.
    SquashAndStretch(starImage, std::move(oncomplete), nullptr, nullptr);
}
