// The playhead of one clip: advances with the frame, poses the animated object and sends the
// clip's events as playback passes them.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/anim/AnimatorClip.h"

namespace engine {

class GameObject;
struct Time;

class ClipPlayback {
  public:
    // From the clip's beginning; the frame it starts in poses time 0 and sends the events at 0.
    void Start(std::shared_ptr<const AnimatorClip> clip, int64_t frame);
    void Stop();

    // Moves on by this frame's time (none in the starting frame), times `speed`; poses `root`, then
    // sends the events passed, in time order, to `root`'s components. A looping clip wraps and
    // sends its events again each lap; any other clip stops at its end after its last events.
    // An event handler may start, stop or switch off the playback; later events are then not sent.
    void Advance(GameObject& root, const Time& time, float speed, bool unscaled);

    bool playing() const { return playing_; }
    const AnimatorClip* clip() const { return clip_.get(); }

  private:
    // Returns false when a handler interrupted the playback.
    bool SendEventsUpTo(GameObject& root, float time);

    std::shared_ptr<const AnimatorClip> clip_;
    float time_ = 0;
    size_t nextEvent_ = 0;
    int64_t startFrame_ = -1;
    uint64_t generation_ = 0;
    bool playing_ = false;
};

}  // namespace engine
