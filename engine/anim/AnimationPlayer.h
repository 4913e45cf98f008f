// Plays single clips by name on its object (no states): Play("RateSlide_Out"), isPlaying().
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationComponent.h"
#include "engine/anim/AnimatorClip.h"

namespace engine {

class AnimationPlayer : public AnimationComponent {
  public:
    AnimationPlayer() = default;
    AnimationPlayer(const AnimationPlayer& other) : AnimationComponent(other), clips_(other.clips_) {}
    SW_CLONEABLE(AnimationPlayer)

    // Held under the clip's own name; a clip of the same name replaces the earlier one.
    void AddClip(std::shared_ptr<const AnimatorClip> clip);

    // Starts the clip from its beginning; an unknown name logs an error and changes nothing.
    bool Play(std::string_view clipName);

    bool isPlaying() const { return clipPlaying(); }
    bool IsPlaying(std::string_view clipName) const;

  private:
    std::map<std::string, std::shared_ptr<const AnimatorClip>, std::less<>> clips_;
};

}  // namespace engine
