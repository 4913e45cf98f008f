/*
 * Ready-made movements for scene objects on top of two tween interfaces, Tween and PathTween.
 * Functions using Tween start a tween and mostly pass it to Finish, which sets the curve and an
 * optional callback. The path functions first cancel the path tween found on the target, then
 * build named arguments with LocalPath or WorldPath and add delay, update or completion entries.
 * Their completion is a method name plus a target object, not a callback. World paths also place
 * the object on the first point and start nothing when the path is empty.
 */
#include "screens/buttonkit/SceneObjectAnimation.h"

#include <utility>

#include "engine/anim/PathTween.h"
#include "engine/anim/PathTweenArgs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Ease;
using engine::PathTween;
using engine::PathTweenArgs;
using engine::Tween;
using engine::TweenHandle;
using engine::Vector3;

// Base duration of the collect bounce; its three scale phases last 0.05, 0.15 and 0.95.
constexpr float COLLECT_STEP = 0.05f;

// Takes the handle by reference, so callers keep it in a local variable first, and returns the
// same one for further chaining. An empty action is not registered.
TweenHandle& Finish(TweenHandle& handle, Ease ease, SceneObjectAnimation::Action onComplete) {
    handle.SetEase(ease);
    if (onComplete) handle.SetOnComplete(std::move(onComplete));
    return handle;
}

void DestroyRunningPathTween(engine::GameObject& target) {
    if (TweenHandle running = PathTween::Find(target)) running.Cancel();
}

// The callers' speed_move arrives here as "time": a larger value makes a slower move, the reverse
// of WorldPath.
PathTweenArgs LocalPath(const SceneObjectAnimation::Path& path, float time, Ease move_type) {
    return PathTweenArgs{
        {"path", path}, {"time", time}, {"movetopath", false}, {"islocal", true}, {"easeType", move_type}};
}

// Here the value is a real "speed", so the duration depends on the path's length and a larger
// value is faster.
PathTweenArgs WorldPath(const SceneObjectAnimation::Path& path, float speed, Ease move_type) {
    return PathTweenArgs{
        {"path", path}, {"speed", speed}, {"movetopath", true}, {"islocal", false}, {"easeType", move_type}};
}

// Puts the object on the path's first point; false for a path without points.
bool PlaceOnFirstPoint(engine::GameObject& target, const SceneObjectAnimation::Path& path) {
    // Tested first because front() needs at least one point.
    if (path.empty()) return false;
    target.transform().SetPosition(path.front());
    return true;
}

void ShakeAfterStoppingAPathTween(engine::GameObject& go, float z, float time) {
    if (PathTween::IsRunning(go)) {
        DestroyRunningPathTween(go);
        // A shake cancelled halfway would leave the object tilted, and the next would start from
        // that tilt. The reset happens only when a path tween was running; an object at rest keeps
        // its rotation.
        go.transform().SetLocalEulerAngles({0, 0, 0});
    }
    PathTween::ShakeRotation(go, PathTweenArgs{{"z", z}, {"time", time}});
}

}  // namespace

void SceneObjectAnimation::BoundTop(engine::GameObject& obj, Vector3 scale, Vector3 scaleOri) {
    Tween::Scale(obj, scale, 0.8f).SetEase(Ease::OutElastic);
    // Overlaps the first tween but ends last, at 0.12 + 0.9 = 1.02 against 0.8, so the object is
    // left at scaleOri.
    Tween::Scale(obj, scaleOri, 0.9f).SetEase(Ease::OutElastic).SetDelay(0.12f);
}

void SceneObjectAnimation::AnimateMoveAgainstBlock(engine::GameObject& obj, Vector3 scale, Vector3 scaleOri,
                                                   Action onComplete) {
    Tween::Scale(obj, scale, 0.5f).SetEase(Ease::OutSine);
    // Ends at 0.2 + 0.8 = 1.0, after the first tween's 0.5. The callback hangs on this one, so it
    // runs once the object is back at scaleOri.
    TweenHandle back = Tween::Scale(obj, scaleOri, 0.8f).SetDelay(0.2f);
    Finish(back, Ease::OutBounce, std::move(onComplete));
}

void SceneObjectAnimation::DoBounceCollect(engine::GameObject& go, Vector3 scaleOri, Action onComplete) {
    // A second bounce started midway would take a raised position as its startY and leave the
    // object too high. A call turned away here does not run its onComplete.
    if (Tween::IsTweening(go)) return;
    const float startY = go.transform().localPosition().y;
    // With scaleOri (1, 1, 1) the object is squashed to (1.05, 0.9), stretched to (0.9, 1.025)
    // while it rises by 0.1, then returns to (1, 1). The callbacks capture by value because this
    // function has returned before they run.
    Tween::Scale(go, {scaleOri.x + 0.05f, scaleOri.y - 0.1f, 1}, COLLECT_STEP)
        .SetOnComplete([target = go.ref(), startY, scaleOri, onComplete = std::move(onComplete)] {
            Tween::MoveLocalY(*target, startY + 0.1f, COLLECT_STEP);
            Tween::Scale(*target, {scaleOri.x - 0.1f, scaleOri.y + 0.025f, 1}, COLLECT_STEP + 0.1f)
                .SetOnComplete([target, startY, scaleOri, onComplete] {
                    TweenHandle down = Tween::MoveLocalY(*target, startY, COLLECT_STEP);
                    // Tied to the short move down, not to the scale: the caller is told after
                    // about 0.05 + 0.15 + 0.05 = 0.25, while the elastic scale settles until about
                    // 1.15.
                    if (onComplete) down.SetOnComplete(onComplete);
                    Tween::Scale(*target, scaleOri, COLLECT_STEP + 0.9f).SetEase(Ease::OutElastic);
                });
        });
}

void SceneObjectAnimation::Bound(engine::GameObject& obj) {
    // The scales are absolute, so the object's own size is not taken into account: it goes to 0.75
    // and then swings between 0.75 and 0.7.
    Tween::Scale(obj, {0.75f, 0.75f, 1}, 1).SetEase(Ease::OutElastic).SetOnComplete([target = obj.ref()] {
        Tween::Scale(*target, {0.7f, 0.7f, 1}, 1).SetEase(Ease::OutElastic).SetLoopPingPong();
    });
}

void SceneObjectAnimation::MoveToPingPong(engine::GameObject& target, Vector3 position_, float time,
                                          Ease easeType, Action oncompleted) {
    TweenHandle move = Tween::Move(target, position_, time);
    // Finish returns the handle of this very move, so the loop is set on it.
    Finish(move, easeType, std::move(oncompleted)).SetLoopPingPong();
}

void SceneObjectAnimation::MoveToLocalPingPong(engine::GameObject& target, Vector3 position_, float time,
                                               Ease easeType, Action oncompleted) {
    TweenHandle move = Tween::MoveLocal(target, position_, time);
    Finish(move, easeType, std::move(oncompleted)).SetLoopPingPong();
}

void SceneObjectAnimation::MoveInLocal(engine::GameObject& target, Vector3 position_, float time,
                                       Ease easeType, Action oncompleted) {
    TweenHandle move = Tween::MoveLocal(target, position_, time);
    Finish(move, easeType, std::move(oncompleted));
}

TweenHandle SceneObjectAnimation::MoveTo(engine::GameObject& target, Vector3 position_, float time,
                                         Ease easeType, Action oncompleted) {
    TweenHandle move = Tween::Move(target, position_, time);
    return Finish(move, easeType, std::move(oncompleted));
}

TweenHandle SceneObjectAnimation::MoveTo(engine::RectTransform& recttransform, engine::Vector2 position_,
                                         float time, Ease easeType, Action oncompleted) {
    // Moves the anchored position, which depends on the anchors; the RectTransform overload of
    // MoveToLocal moves the local position instead.
    TweenHandle move = Tween::MoveAnchored(recttransform, position_, time);
    return Finish(move, easeType, std::move(oncompleted));
}

TweenHandle SceneObjectAnimation::ScaleTo(engine::GameObject& target, Vector3 scale_, float time,
                                          Ease easeType, Action oncompleted) {
    TweenHandle scale = Tween::Scale(target, scale_, time);
    return Finish(scale, easeType, std::move(oncompleted));
}

TweenHandle SceneObjectAnimation::MoveToLocal(engine::RectTransform& recttransform, engine::Vector2 position_,
                                              float time, Ease easeType, Action oncompleted) {
    // The two-dimensional target is filled up with z = 0, so a different local z is lost.
    TweenHandle move = Tween::MoveLocal(recttransform.gameObject(), {position_.x, position_.y, 0}, time);
    return Finish(move, easeType, std::move(oncompleted));
}

TweenHandle SceneObjectAnimation::MoveToLocal(engine::GameObject& target, Vector3 position_, float time,
                                              Ease easeType, Action oncompleted) {
    TweenHandle move = Tween::MoveLocal(target, position_, time);
    return Finish(move, easeType, std::move(oncompleted));
}

TweenHandle SceneObjectAnimation::RotateZ(engine::GameObject& go, float z, float time, Ease easeType) {
    return Tween::RotateZ(go, z, time).SetEase(easeType);
}

TweenHandle SceneObjectAnimation::RotateLocalZ(engine::GameObject& go, Vector3 rot, float time,
                                               Ease easeType) {
    // The whole vector is the target rotation, so x and y count too, not only z.
    return Tween::RotateLocal(go, rot, time).SetEase(easeType);
}

void SceneObjectAnimation::MoveInPath(engine::GameObject& target, const Path& path, float speed_move,
                                      Ease move_type) {
    // Cancelled first so that two path tweens do not pull the object along different paths.
    DestroyRunningPathTween(target);
    PathTween::MoveTo(target, LocalPath(path, speed_move, move_type));
}

void SceneObjectAnimation::MoveInPath(engine::GameObject& target, const Path& path, float speed_move,
                                      Ease move_type, const std::string& comMethod,
                                      engine::GameObject* targtComplte) {
    DestroyRunningPathTween(target);
    PathTweenArgs args = LocalPath(path, speed_move, move_type);
    // On completion the method named comMethod is to be called on targtComplte, which may be
    // another object than the one moving.
    args.Set("oncomplete", comMethod).Set("oncompletetarget", targtComplte);
    PathTween::MoveTo(target, args);
}

void SceneObjectAnimation::MoveInPath(engine::GameObject& target, const Path& path, float speed_move,
                                      float delay, Ease move_type) {
    DestroyRunningPathTween(target);
    PathTweenArgs args = LocalPath(path, speed_move, move_type);
    args.Set("delay", delay);
    PathTween::MoveTo(target, args);
}

void SceneObjectAnimation::MoveInPath(engine::GameObject& target, const Path& path, float speed_move,
                                      float delay, const std::string& onUpdate, Ease move_type) {
    DestroyRunningPathTween(target);
    PathTweenArgs args = LocalPath(path, speed_move, move_type);
    // The update method is looked for on the moving object itself, so that object has to provide
    // it.
    args.Set("delay", delay).Set("onupdate", onUpdate).Set("onupdatetarget", &target);
    PathTween::MoveTo(target, args);
}

void SceneObjectAnimation::MoveInWorldPath(engine::GameObject& target, const Path& path, float speed_move,
                                           Ease move_type) {
    DestroyRunningPathTween(target);
    // Comes after the cancel, so an empty path still stops the running path tween, but no new one
    // starts and no completion is reported.
    if (!PlaceOnFirstPoint(target, path)) return;
    PathTweenArgs args = WorldPath(path, speed_move, move_type);
    args.Set("oncomplete", std::string("OnCompleteMoveInWorldPath")).Set("oncompletetarget", &target);
    PathTween::MoveTo(target, args);
}

void SceneObjectAnimation::MoveInWorldPath(engine::GameObject& target, const Path& path, float speed_move,
                                           float delay, Ease move_type) {
    DestroyRunningPathTween(target);
    if (!PlaceOnFirstPoint(target, path)) return;
    PathTweenArgs args = WorldPath(path, speed_move, move_type);
    args.Set("oncomplete", std::string("OnCompleteMoveInWorldPath")).Set("oncompletetarget", &target);
    // Only the tween waits: the object already stands on the first point during the delay.
    args.Set("delay", delay);
    PathTween::MoveTo(target, args);
}

void SceneObjectAnimation::MoveInWorldPath(engine::GameObject& target, const Path& path, float speed_move,
                                           Ease move_type, const std::string& methodComplete, std::any param,
                                           engine::GameObject* targetComplete) {
    DestroyRunningPathTween(target);
    if (!PlaceOnFirstPoint(target, path)) return;
    PathTweenArgs args = WorldPath(path, speed_move, move_type);
    args.Set("oncomplete", methodComplete)
        .Set("oncompleteparams", std::move(param))
        .Set("oncompletetarget", targetComplete);
    PathTween::MoveTo(target, args);
}

void SceneObjectAnimation::MoveWithGlidex(engine::GameObject& target, Vector3 position, float speed_move,
                                          Ease move_type) {
    PathTween::Stop(target);
    // Heads for a single position instead of a path; speed_move is again a duration.
    PathTween::MoveTo(target,
                      PathTweenArgs{{"position", position}, {"time", speed_move}, {"easeType", move_type}});
}

void SceneObjectAnimation::SharkingContinue(engine::GameObject& go, float z, float time) {
    // Same behaviour as Sharking, through the shared helper; a change made there reaches both.
    ShakeAfterStoppingAPathTween(go, z, time);
}

void SceneObjectAnimation::Sharking(engine::GameObject& go, float z, float time) {
    ShakeAfterStoppingAPathTween(go, z, time);
}

void SceneObjectAnimation::SharkingWithComplete(engine::GameObject& go, float z, float time) {
    // Reports its end to the shaken object as "OnCompleteSharking". It goes straight to the shake,
    // without the helper's cancel and rotation reset.
    PathTween::ShakeRotation(go, PathTweenArgs{{"z", z},
                                               {"time", time},
                                               {"oncomplete", std::string("OnCompleteSharking")},
                                               {"oncompletetarget", &go}});
}
