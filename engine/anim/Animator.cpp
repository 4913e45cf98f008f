/*
 * Maps state names to clips played on the inherited playhead. There are no transitions: each Play
 * replaces the state before it.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Animator::AddState(std::string name, std::shared_ptr<const AnimatorClip> clip) {
    states_[std::move(name)] = std::move(clip);
}

bool Animator::HasState(std::string_view name) const { return states_.find(name) != states_.end(); }

bool Animator::Play(std::string_view stateName) {
    auto state = states_.find(stateName);
    if (state == states_.end()) {
        Log::Error("The animator of '" + gameObject().name + "' has no state '" + std::string(stateName) +
                   "'.");
        return false;
    }
    // Kept after the clip ends, which is why IsPlaying also checks the playhead.
    currentState_ = state->first;
    StartClip(state->second);
    return true;
}

void Animator::OnEnable() {
    // Disabling stopped the clip, so enabling again starts the default state afresh, whichever
    // state was playing before.
    if (!defaultState_.empty()) Play(defaultState_);
}

}  // namespace engine
