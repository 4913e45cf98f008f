// One-call animations of scene objects: scale pops and bounces, moves and rotations on the
// interface tween facility, and path moves and rotation shakes on the path-tween facility.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class SceneObjectAnimation {
  public:
    using Action = std::function<void()>;
    using Path = std::vector<engine::Vector3>;

    // Interface tweens. A completion runs when its tween ends, if one was given.
    static void BoundTop(engine::GameObject& obj, engine::Vector3 scale, engine::Vector3 scaleOri);
    static void AnimateMoveAgainstBlock(engine::GameObject& obj, engine::Vector3 scale,
                                        engine::Vector3 scaleOri, Action onComplete);
    // A squash-and-hop back to `scaleOri`; nothing (not even `onComplete`) while the object tweens.
    static void DoBounceCollect(engine::GameObject& go, engine::Vector3 scaleOri, Action onComplete);
    static void Bound(engine::GameObject& obj);
    static void MoveToPingPong(engine::GameObject& target, engine::Vector3 position_, float time,
                               engine::Ease easeType, Action oncompleted);
    static void MoveToLocalPingPong(engine::GameObject& target, engine::Vector3 position_, float time,
                                    engine::Ease easeType, Action oncompleted);
    static void MoveInLocal(engine::GameObject& target, engine::Vector3 position_, float time,
                            engine::Ease easeType, Action oncompleted);
    static engine::TweenHandle MoveTo(engine::GameObject& target, engine::Vector3 position_, float time,
                                      engine::Ease easeType, Action oncompleted);
    // The rectangle's anchored position to (x, y, 0).
    static engine::TweenHandle MoveTo(engine::RectTransform& recttransform, engine::Vector2 position_,
                                      float time, engine::Ease easeType, Action oncompleted);
    static engine::TweenHandle ScaleTo(engine::GameObject& target, engine::Vector3 scale_, float time,
                                       engine::Ease easeType, Action oncompleted);
    // The rectangle's object in its parent's space to (x, y, 0).
    static engine::TweenHandle MoveToLocal(engine::RectTransform& recttransform, engine::Vector2 position_,
                                           float time, engine::Ease easeType, Action oncompleted);
    static engine::TweenHandle MoveToLocal(engine::GameObject& target, engine::Vector3 position_, float time,
                                           engine::Ease easeType, Action oncompleted);
    static engine::TweenHandle RotateZ(engine::GameObject& go, float z, float time, engine::Ease easeType);
    static engine::TweenHandle RotateLocalZ(engine::GameObject& go, engine::Vector3 rot, float time,
                                            engine::Ease easeType);

    // Path tweens. In MoveInPath `speed_move` is the move's duration, in MoveInWorldPath a speed.
    static void MoveInPath(engine::GameObject& target, const Path& path, float speed_move,
                           engine::Ease move_type);
    static void MoveInPath(engine::GameObject& target, const Path& path, float speed_move,
                           engine::Ease move_type, const std::string& comMethod,
                           engine::GameObject* targtComplte);
    static void MoveInPath(engine::GameObject& target, const Path& path, float speed_move, float delay,
                           engine::Ease move_type);
    static void MoveInPath(engine::GameObject& target, const Path& path, float speed_move, float delay,
                           const std::string& onUpdate, engine::Ease move_type);
    // Starts on path[0]; a path without points moves nothing.
    static void MoveInWorldPath(engine::GameObject& target, const Path& path, float speed_move,
                                engine::Ease move_type);
    static void MoveInWorldPath(engine::GameObject& target, const Path& path, float speed_move, float delay,
                                engine::Ease move_type);
    static void MoveInWorldPath(engine::GameObject& target, const Path& path, float speed_move,
                                engine::Ease move_type, const std::string& methodComplete, std::any param,
                                engine::GameObject* targetComplete);
    static void MoveWithGlidex(engine::GameObject& target, engine::Vector3 position, float speed_move,
                               engine::Ease move_type);
    static void SharkingContinue(engine::GameObject& go, float z, float time);
    static void Sharking(engine::GameObject& go, float z, float time);
    static void SharkingWithComplete(engine::GameObject& go, float z, float time);
};
