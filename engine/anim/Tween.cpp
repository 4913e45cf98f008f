/*
 * Creates the interface tweens for scale, position, rotation, alpha and free values, and
 * implements the handle that adjusts them. Most go through StartTween, which pairs a begin step
 * that reads the start value with an apply step that writes mixed values; Alpha and Value build
 * their own steps. The tweens are added to the animation system under TweenGroup::Interface, and a
 * handle refers to its state only weakly, so holding one does not keep a tween alive.
 */
#include "engine/anim/Tween.h"

#include <memory>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The mix is not limited to 0 to 1, so an overshooting ease goes past the target: from 10 to 20 at
// mix 1.1 gives 21.
Vector3 Lerp(Vector3 a, Vector3 b, float mix) { return a + (b - a) * mix; }
float Lerp(float a, float b, float mix) { return a + (b - a) * mix; }

// A tween of one value: `read` gives the start value when the tween starts, `write` sets each mixed
// value. Both run only while the object lives.
template <class Value, class Read, class Write>
TweenHandle StartTween(GameObject& object, Value to, float duration, Read read, Write write) {
    // Begin writes the start value and apply reads it, and the two are separate function objects
    // that may be copied, so the value sits in shared storage. It is read when the tween starts,
    // not when it is created, which makes a delayed tween set off from wherever the object is by
    // then.
    auto from = std::make_shared<Value>();
    auto begin = [from, read] { *from = read(); };
    auto apply = [from, to, write](float mix) { write(Lerp(*from, to, mix)); };
    return TweenHandle(AnimationSystem::Of(object.engine())
                           .tweens()
                           .Add(object, TweenGroup::Interface, duration, std::move(begin), std::move(apply)));
}

// An object without a parent counts as having a parent rotation of 0.
float ParentRotationZ(const GameObject& object) {
    return object.parent() ? object.parent()->transform().worldRotationZ() : 0.0f;
}

}  // namespace

// Like the other setters, does nothing once the state is gone, and returns the handle so that
// calls can be chained.
TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto state = state_.lock()) state->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto state = state_.lock()) state->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::SetOnComplete(std::function<void()> onComplete) {
    if (auto state = state_.lock()) state->onComplete = std::move(onComplete);
    return *this;
}

TweenHandle& TweenHandle::SetLoopPingPong(int cycles) {
    // All negative counts are stored as the one value -1.
    if (auto state = state_.lock()) state->pingPongCycles = cycles < 0 ? -1 : cycles;
    return *this;
}

TweenHandle& TweenHandle::SetUseRealTime(bool realTime) {
    if (auto state = state_.lock()) state->realTime = realTime;
    return *this;
}

bool TweenHandle::IsRunning() const {
    auto state = state_.lock();
    // A tween still waiting out its delay counts as running, because only the finished mark and
    // the target's life are checked.
    return state && !state->finished && state->target && !state->target->destroyed();
}

void TweenHandle::Cancel() {
    // Only sets the mark: the completion function is not called here, and IsRunning is false from
    // now on.
    if (auto state = state_.lock()) state->finished = true;
}

TweenHandle Tween::Scale(GameObject& object, Vector3 to, float duration) {
    Transform* transform = &object.transform();
    return StartTween(
        object, to, duration, [transform] { return transform->localScale(); },
        [transform](Vector3 value) { transform->SetLocalScale(value); });
}

TweenHandle Tween::Move(GameObject& object, Vector3 to, float duration) {
    Transform* transform = &object.transform();
    return StartTween(
        object, to, duration, [transform] { return transform->position(); },
        [transform](Vector3 value) { transform->SetPosition(value); });
}

TweenHandle Tween::MoveLocal(GameObject& object, Vector3 to, float duration) {
    Transform* transform = &object.transform();
    return StartTween(
        object, to, duration, [transform] { return transform->localPosition(); },
        [transform](Vector3 value) { transform->SetLocalPosition(value); });
}

TweenHandle Tween::MoveLocalY(GameObject& object, float y, float duration) {
    Transform* transform = &object.transform();
    return StartTween(
        object, y, duration, [transform] { return transform->localPosition().y; },
        [transform](float value) {
            // Reads the position anew at each step and changes only y, so x and z remain free for
            // other code to move meanwhile.
            Vector3 position = transform->localPosition();
            position.y = value;
            transform->SetLocalPosition(position);
        });
}

TweenHandle Tween::MoveAnchored(RectTransform& rect, Vector2 to, float duration) {
    // Holds the rect by Ref and checks it at each use, as the component can go away before its
    // object does.
    Ref<RectTransform> target = RefTo(&rect);
    return StartTween(
        rect.gameObject(), Vector3{to.x, to.y, 0}, duration,
        [target] { return target ? target->anchoredPosition3D() : Vector3{}; },
        [target](Vector3 value) {
            if (target) target->SetAnchoredPosition3D(value);
        });
}

// Tweens the world angle but writes the local one: with the parent at 30 degrees, a value of 90 is
// set as 60. The parent's angle is read again at each step, so a parent that turns meanwhile is
// made up for. Angles are mixed as plain numbers, so going from 350 to 10 turns back through 180
// instead of taking the short way.
TweenHandle Tween::RotateZ(GameObject& object, float degrees, float duration) {
    GameObject* target = &object;
    return StartTween(
        object, degrees, duration, [target] { return target->transform().worldRotationZ(); },
        [target](float value) {
            Vector3 angles = target->transform().localEulerAngles();
            angles.z = value - ParentRotationZ(*target);
            target->transform().SetLocalEulerAngles(angles);
        });
}

TweenHandle Tween::RotateLocal(GameObject& object, Vector3 degrees, float duration) {
    Transform* transform = &object.transform();
    return StartTween(
        object, degrees, duration, [transform] { return transform->localEulerAngles(); },
        [transform](Vector3 value) { transform->SetLocalEulerAngles(value); });
}

// A CanvasGroup on the object is faded alone; without one, each Graphic found is faded from its
// own alpha. Graphics at 1 and 0.5 fading to 0 are at 0.5 and 0.25 halfway.
TweenHandle Tween::Alpha(GameObject& object, float to, float duration) {
    struct Faded {
        Ref<CanvasGroup> group;
        Ref<Graphic> graphic;
        float from;
    };
    auto faded = std::make_shared<std::vector<Faded>>();
    GameObject* target = &object;
    auto begin = [faded, target] {
        // Begin collects the components afresh, so running it again does not list them twice.
        // Those added after it has run are not faded.
        faded->clear();
        if (CanvasGroup* group = target->GetComponent<CanvasGroup>()) {
            faded->push_back({RefTo(group), nullptr, group->alpha()});
            return;
        }
        for (Graphic* graphic : target->GetComponentsInChildren<Graphic>(true)) {
            faded->push_back({nullptr, RefTo(graphic), graphic->alpha()});
        }
    };
    auto apply = [faded, to](float mix) {
        for (const Faded& f : *faded) {
            // Each entry has just one of its two references set, and a component destroyed during
            // the fade is skipped.
            if (CanvasGroup* group = f.group.get()) group->SetAlpha(Lerp(f.from, to, mix));
            if (Graphic* graphic = f.graphic.get()) graphic->SetAlpha(Lerp(f.from, to, mix));
        }
    };
    return TweenHandle(AnimationSystem::Of(object.engine())
                           .tweens()
                           .Add(object, TweenGroup::Interface, duration, std::move(begin), std::move(apply)));
}

TweenHandle Tween::Value(GameObject& owner, float from, float to, float duration,
                         std::function<void(float)> onUpdate) {
    auto apply = [from, to, onUpdate = std::move(onUpdate)](float mix) {
        if (onUpdate) onUpdate(Lerp(from, to, mix));
    };
    // No begin step is needed because the start value is given. The owner is the object the tween
    // belongs to, so cancelling the owner's interface tweens ends this one too.
    return TweenHandle(AnimationSystem::Of(owner.engine())
                           .tweens()
                           .Add(owner, TweenGroup::Interface, duration, nullptr, apply));
}

bool Tween::IsTweening(const GameObject& object) {
    AnimationSystem* system = AnimationSystem::Find(object.engine());
    // With no animation system the answer is false.
    return system && system->tweens().IsTweening(object, TweenGroup::Interface);
}

void Tween::Cancel(GameObject& object) {
    if (AnimationSystem* system = AnimationSystem::Find(object.engine())) {
        system->tweens().Cancel(object, TweenGroup::Interface);
    }
}

}  // namespace engine
