// Named states that each play a clip on the animator's object: Play("MoveIn") starts that state's
// clip from its beginning; the clip's events reach the object's components (OnMessage) as playback
// passes them, the ones at the clip's end included.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationComponent.h"
#include "engine/anim/AnimatorClip.h"

namespace engine {

class Animator : public AnimationComponent {
  public:
    Animator() = default;
    Animator(const Animator& other)
        : AnimationComponent(other), states_(other.states_), defaultState_(other.defaultState_) {}
    SW_CLONEABLE(Animator)

    void AddState(std::string name, std::shared_ptr<const AnimatorClip> clip);
    bool HasState(std::string_view name) const;
    // Played each time the animator becomes enabled; none unless set.
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

    // Starts the state's clip from its beginning, also when it already plays. An unknown state
    // logs an error and changes nothing; returns whether the state exists.
    bool Play(std::string_view stateName);

    // The state last played; empty before the first Play.
    const std::string& currentState() const { return currentState_; }
    bool isPlaying() const { return clipPlaying(); }
    bool IsPlaying(std::string_view stateName) const { return clipPlaying() && currentState_ == stateName; }

  protected:
    void OnEnable() override;

  private:
    std::map<std::string, std::shared_ptr<const AnimatorClip>, std::less<>> states_;
    std::string defaultState_;
    std::string currentState_;
};

}  // namespace engine
