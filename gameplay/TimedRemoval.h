// Removes its object a while after it appears, fading it out over the last half second: the hint
// and already-found marks, which nothing else removes.
#pragma once

#include "engine/core/Component.h"

class TimedRemoval : public engine::Component {
  public:
    static constexpr float FADE_SECONDS = 0.5f;

    TimedRemoval() = default;
    TimedRemoval(const TimedRemoval& other) = default;
    SW_CLONEABLE(TimedRemoval)

    float seconds = 3;

  protected:
    void Start() override { StartCoroutine(FadeAndRemove()); }
    // Hiding the picture stops the fade's routine for good, and the mark would show again with the
    // next level on the same picture: a mark belongs to the moment it was made, so it goes.
    void OnDisable() override;

  private:
    engine::Routine FadeAndRemove();
};
