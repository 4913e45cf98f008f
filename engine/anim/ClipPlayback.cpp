#include "engine/anim/ClipPlayback.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// An event due within this much of the playhead counts as passed, so that an event placed at a
// clip's end is sent although frame steps add up in floating point.
constexpr float kEventSlack = 1e-5f;
// A frame far longer than a looping clip skips whole laps instead of sending their events.
constexpr int kMaxLapsPerFrame = 8;

}  // namespace

void ClipPlayback::Start(std::shared_ptr<const AnimatorClip> clip, int64_t frame) {
    clip_ = std::move(clip);
    time_ = 0;
    nextEvent_ = 0;
    startFrame_ = frame;
    ++generation_;
    playing_ = clip_ != nullptr;
}

void ClipPlayback::Stop() {
    ++generation_;
    playing_ = false;
}

bool ClipPlayback::SendEventsUpTo(GameObject& root, float time) {
    const uint64_t generation = generation_;
    std::shared_ptr<const AnimatorClip> clip = clip_;
    const auto& events = clip->events();
    while (nextEvent_ < events.size() && events[nextEvent_].time <= time + kEventSlack) {
        const AnimationEvent& event = events[nextEvent_++];
        root.SendMessage(event.name, event.argument);
        if (generation != generation_ || !playing_) return false;
    }
    return true;
}

void ClipPlayback::Advance(GameObject& root, const Time& time, float speed, bool unscaled) {
    if (!playing_) return;
    std::shared_ptr<const AnimatorClip> clip = clip_;
    const float frameTime =
        time.frameCount == startFrame_ ? 0.0f : (unscaled ? time.unscaledDeltaTime : time.deltaTime);
    const float length = clip->length();
    float target = time_ + std::max(frameTime * speed, 0.0f);

    if (clip->loop() && length > 0) {
        if (target >= length * kMaxLapsPerFrame) target = std::fmod(target, length);
        while (target >= length) {
            if (!SendEventsUpTo(root, length)) return;
            target -= length;
            nextEvent_ = 0;
        }
        time_ = target;
        clip->ApplyPose(root, time_);
        SendEventsUpTo(root, time_);
        return;
    }

    const bool ended = target >= length - kEventSlack;
    time_ = ended ? length : target;
    const uint64_t generation = generation_;
    clip->ApplyPose(root, time_);
    if (generation != generation_ || !playing_) return;
    if (!SendEventsUpTo(root, time_)) return;
    if (ended) playing_ = false;
}

}  // namespace engine
