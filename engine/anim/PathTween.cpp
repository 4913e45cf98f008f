/*
 * Builds path moves and rotation shakes out of an argument table and hands them to the animation
 * system as a begin and an apply step. Begin records what can only be known at the start (the
 * curve or the resting rotation) in shared storage, and apply reads it for each mix value, so
 * begin has to run first. All tweens made here are in TweenGroup::Path, and Stop, Find and
 * IsRunning look only at that group.
 */
#include "engine/anim/PathTween.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/PathCurve.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kDefaultTime = 1.0f;

// A message kept until it is due. The target is held as a Ref and looked up at sending time, so a
// message to an object that is gone by then is dropped.
struct Message {
    std::string name;
    Ref<GameObject> target;
    std::any argument;

    void Send() const {
        if (GameObject* object = target.get()) object->SendMessage(name, argument);
    }
};

// Gives nothing when the name is absent, empty or not text. The object itself is the target only
// when the target key is absent: a key that is present but yields no object leaves the target
// empty, and nothing is sent.
std::optional<Message> MessageOf(const PathTweenArgs& args, GameObject& object, const char* nameKey,
                                 const char* targetKey, const char* argumentKey) {
    std::optional<std::string> name = args.Text(nameKey);
    if (!name || name->empty()) return std::nullopt;
    Message message{*name, args.Has(targetKey) ? args.Object(targetKey) : object.ref(), {}};
    if (argumentKey) {
        if (const std::any* argument = args.Find(argumentKey)) message.argument = *argument;
    }
    return message;
}

// Settings every path tween reads the same way: delay, ease and completion.
void Configure(TweenHandle& handle, const PathTweenArgs& args, GameObject& object) {
    handle.SetDelay(args.Number("delay").value_or(0.0f));
    if (std::optional<Message> done =
            MessageOf(args, object, "oncomplete", "oncompletetarget", "oncompleteparams")) {
        handle.SetOnComplete([done = *done] { done.Send(); });
    }
}

std::optional<std::vector<Vector3>> PointsOf(const PathTweenArgs& args) {
    // A "path" key decides alone: if its value has the wrong type, "position" is not tried.
    if (args.Has("path")) return args.Points("path");
    if (std::optional<Vector3> position = args.Point("position")) return std::vector<Vector3>{*position};
    return std::nullopt;
}

}  // namespace

TweenHandle PathTween::MoveTo(GameObject& object, const PathTweenArgs& args) {
    std::optional<std::vector<Vector3>> points = PointsOf(args);
    if (!points || points->empty()) {
        Log::Error("A path move of '" + object.name + "' needs a \"path\" with points or a \"position\".");
        return {};
    }
    const bool local = args.Flag("islocal").value_or(false);
    // A single point always gets the object's place in front of it, even with "movetopath" false,
    // because a curve of one point has no length to move along.
    const bool fromHere = args.Flag("movetopath").value_or(true) || points->size() == 1;
    const std::optional<float> speed = args.Number("speed");
    const float time = args.Number("time").value_or(kDefaultTime);
    std::optional<Message> update = MessageOf(args, object, "onupdate", "onupdatetarget", nullptr);

    // The curve is laid when the move starts, from where the object is then.
    auto curve = std::make_shared<std::optional<PathCurve>>();
    Transform* transform = &object.transform();
    auto here = [transform, local] { return local ? transform->localPosition() : transform->position(); };
    // Keeps its own copy of the points, and reads the object's place in the same space, local or
    // world, as the points are given in.
    auto begin = [curve, here, points = *points, fromHere] {
        std::vector<Vector3> route = points;
        if (fromHere) route.insert(route.begin(), here());
        curve->emplace(std::move(route));
    };
    // Needs the curve that begin has laid. The update message goes out after the position is set,
    // so its receiver sees the object at its new place.
    auto apply = [curve, transform, local, update](float mix) {
        Vector3 p = (*curve)->PointAt(mix);
        if (local) {
            transform->SetLocalPosition(p);
        } else {
            transform->SetPosition(p);
        }
        if (update) update->Send();
    };
    AnimationSystem& system = AnimationSystem::Of(object.engine());
    std::shared_ptr<TweenState> state = system.tweens().Add(object, TweenGroup::Path, time, begin, apply);
    if (speed) {
        if (*speed > 0) {
            // The duration follows from the length, known once the curve is laid at the start.
            std::weak_ptr<TweenState> weak = state;
            // Wraps the original begin, since the length exists only after it has run: a path of
            // 10 units at speed 4 gets a duration of 2.5 seconds. The state owns this function, so
            // capturing it weakly avoids a cycle that would keep the state alive for good.
            state->begin = [begin, curve, weak, speed = *speed] {
                begin();
                if (auto s = weak.lock()) s->duration = (*curve)->length() / speed;
            };
        } else {
            Log::Error("The path-move speed of '" + object.name + "' must be above 0; \"time\" is used.");
        }
    }
    state->ease = args.EaseType("easeType").value_or(Ease::Linear);
    TweenHandle handle(state);
    Configure(handle, args, object);
    return handle;
}

TweenHandle PathTween::ShakeRotation(GameObject& object, const PathTweenArgs& args) {
    const Vector3 amount{args.Number("x").value_or(0.0f), args.Number("y").value_or(0.0f),
                         args.Number("z").value_or(0.0f)};
    auto rest = std::make_shared<Vector3>();
    Transform* transform = &object.transform();
    Random* random = &object.engine().random();
    auto begin = [rest, transform] { *rest = transform->localEulerAngles(); };
    auto apply = [rest, transform, random, amount](float mix) {
        const float fade = 1 - mix;
        auto jitter = [&](float degrees) {
            // An axis without shake draws no number from the engine's random source.
            return degrees == 0 ? 0.0f : random->Range(-std::fabs(degrees), std::fabs(degrees)) * fade;
        };
        transform->SetLocalEulerAngles(*rest + Vector3{jitter(amount.x), jitter(amount.y), jitter(amount.z)});
    };
    AnimationSystem& system = AnimationSystem::Of(object.engine());
    const float time = args.Number("time").value_or(kDefaultTime);
    TweenHandle handle(system.tweens().Add(object, TweenGroup::Path, time, begin, apply));
    Configure(handle, args, object);
    return handle;
}

void PathTween::Stop(GameObject& object) {
    // Without an animation system there is no tween to end, so nothing is done.
    if (AnimationSystem* system = AnimationSystem::Find(object.engine())) {
        system->tweens().Cancel(object, TweenGroup::Path);
    }
}

TweenHandle PathTween::Find(GameObject& object) {
    AnimationSystem* system = AnimationSystem::Find(object.engine());
    if (!system) return {};
    return TweenHandle(system->tweens().FirstOn(object, TweenGroup::Path));
}

bool PathTween::IsRunning(const GameObject& object) {
    AnimationSystem* system = AnimationSystem::Find(object.engine());
    return system && system->tweens().IsTweening(object, TweenGroup::Path);
}

}  // namespace engine
