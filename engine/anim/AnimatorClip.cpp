/*
 * Holds a clip's curves and events and writes the pose for a given time onto an object tree.
 * Curves are sorted when built and events as they are added, and the lookups and the derived
 * length rely on that order. Applying a pose only evaluates tracks and sets values; events are
 * stored here and raised elsewhere.
 */
#include "engine/anim/AnimatorClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A canvas group takes the whole value and the graphics keep their own alpha; without one, each
// graphic on this object is set, but none on its children.
void SetAlpha(GameObject& object, float alpha) {
    if (CanvasGroup* group = object.GetComponent<CanvasGroup>()) {
        group->SetAlpha(alpha);
        return;
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) graphic->SetAlpha(alpha);
}

void SetAnchored(GameObject& object, bool x, float value) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) return;
    Vector2 position = rect->anchoredPosition();
    (x ? position.x : position.y) = value;
    rect->SetAnchoredPosition(position);
}

// A track drives a single component, so the current vectors are read first and the other
// components go back as they were. The anchored, alpha and active cases return early, so that the
// position read here is not written over what they have just set.
void Write(GameObject& object, AnimatedProperty property, float value) {
    Transform& t = object.transform();
    Vector3 position = t.localPosition();
    Vector3 scale = t.localScale();
    Vector3 angles = t.localEulerAngles();
    switch (property) {
        case AnimatedProperty::LocalPositionX:
            position.x = value;
            break;
        case AnimatedProperty::LocalPositionY:
            position.y = value;
            break;
        case AnimatedProperty::LocalPositionZ:
            position.z = value;
            break;
        case AnimatedProperty::AnchoredPositionX:
            SetAnchored(object, true, value);
            return;
        case AnimatedProperty::AnchoredPositionY:
            SetAnchored(object, false, value);
            return;
        case AnimatedProperty::LocalScaleX:
            scale.x = value;
            break;
        case AnimatedProperty::LocalScaleY:
            scale.y = value;
            break;
        case AnimatedProperty::LocalScaleZ:
            scale.z = value;
            break;
        case AnimatedProperty::LocalRotationZ:
            angles.z = value;
            break;
        case AnimatedProperty::Alpha:
            SetAlpha(object, value);
            return;
        case AnimatedProperty::Active:
            object.SetActive(value >= 0.5f);
            return;
    }
    t.SetLocalPosition(position);
    t.SetLocalScale(scale);
    t.SetLocalEulerAngles(angles);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys at the same time keep their given order and the later one takes effect from
    // that time on.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two checks above leave a time strictly inside the keys, so there is a key on both sides.
    // With keys 0 at 0 s and 10 at 2 s, time 0.5 gives 0 + 10 * 0.5 / 2 = 2.5.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    return a.value + (b.value - a.value) * (time - a.time) / span;
}

float AnimationCurve::EvaluateStepped(float time) const {
    if (keys_.empty()) return 0;
    float value = keys_.front().value;
    for (const Keyframe& key : keys_) {
        if (key.time > time) break;
        value = key.value;
    }
    return value;
}

AnimatorClip& AnimatorClip::AddCurve(std::string path, AnimatedProperty property,
                                     std::vector<Keyframe> keys) {
    tracks_.push_back({std::move(path), property, AnimationCurve(std::move(keys))});
    return *this;
}

AnimatorClip& AnimatorClip::AddEvent(float time, std::string name, std::any argument) {
    // Inserting after events of equal time keeps them in the order they were added.
    auto after = std::upper_bound(events_.begin(), events_.end(), time,
                                  [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(after, {time, std::move(name), std::move(argument)});
    return *this;
}

AnimatorClip& AnimatorClip::SetLength(float seconds) {
    // Negative means "derive the length" in this field, so a negative argument becomes 0, an
    // explicit empty length.
    length_ = std::max(seconds, 0.0f);
    return *this;
}

AnimatorClip& AnimatorClip::SetLoop(bool loop) {
    loop_ = loop;
    return *this;
}

float AnimatorClip::length() const {
    if (length_ >= 0) return length_;
    float end = 0;
    for (const AnimationTrack& track : tracks_) end = std::max(end, track.curve.endTime());
    // Events are sorted, so the last is the latest: with a last key at 0.5 s and an event at 0.8 s
    // the clip lasts 0.8 s.
    if (!events_.empty()) end = std::max(end, events_.back().time);
    return end;
}

void AnimatorClip::ApplyPose(GameObject& root, float time) const {
    // Tracks apply in the order added, so of two on the same property the later one wins.
    for (const AnimationTrack& track : tracks_) {
        GameObject* object = track.path.empty() ? &root : root.FindChild(track.path);
        if (!object || track.curve.empty()) continue;
        // Interpolating would switch too early: from 1 at 0 s to 0 at 0.5 s, time 0.3 would give
        // 0.4, already off, while the stepped value stays 1 until 0.5 s.
        const bool stepped = track.property == AnimatedProperty::Active;
        Write(*object, track.property,
              stepped ? track.curve.EvaluateStepped(time) : track.curve.Evaluate(time));
    }
}

}  // namespace engine
