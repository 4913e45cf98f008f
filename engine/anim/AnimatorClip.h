// An animation clip: keyframed curves of object properties (position, anchored position, scale,
// rotation, alpha, active) on the animated object or its descendants, and named events at given
// times that the animated object's components receive through OnMessage.
#pragma once

#include <any>
#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    AnchoredPositionX,
    AnchoredPositionY,  // of the object's layout rectangle
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalRotationZ,  // degrees
    Alpha,           // the object's canvas group, else its graphics
    Active,          // on at 0.5 and above; holds each key until the next
};

struct Keyframe {
    float time;
    float value;
};

// Straight lines between keys; before the first key its value, after the last key that one's.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    float Evaluate(float time) const;
    // The value of the last key at or before `time` (the first key's value before it).
    float EvaluateStepped(float time) const;
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }
    bool empty() const { return keys_.empty(); }

  private:
    std::vector<Keyframe> keys_;
};

struct AnimationTrack {
    // Path of names below the animated object ("Alert/Panel"); empty for the object itself.
    std::string path;
    AnimatedProperty property;
    AnimationCurve curve;
};

struct AnimationEvent {
    float time;
    std::string name;
    std::any argument;
};

class AnimatorClip {
  public:
    explicit AnimatorClip(std::string name) : name_(std::move(name)) {}

    AnimatorClip& AddCurve(std::string path, AnimatedProperty property, std::vector<Keyframe> keys);
    // `name` reaches every component of the animated object when playback passes `time`.
    AnimatorClip& AddEvent(float time, std::string name, std::any argument = {});
    // Without it the clip lasts until its last key or event.
    AnimatorClip& SetLength(float seconds);
    AnimatorClip& SetLoop(bool loop);

    const std::string& name() const { return name_; }
    float length() const;
    bool loop() const { return loop_; }
    // In time order; events at the same time in the order they were added.
    const std::vector<AnimationEvent>& events() const { return events_; }

    // Sets every track's value at `time`; tracks whose path names no object are skipped.
    void ApplyPose(GameObject& root, float time) const;

  private:
    std::string name_;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
    float length_ = -1;  // negative: from the keys and events
    bool loop_ = false;
};

}  // namespace engine
