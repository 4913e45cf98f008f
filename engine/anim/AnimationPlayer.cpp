/*
 * Finds clips by name and hands them to the one inherited playhead, so starting a clip takes over
 * from whichever was playing.
 */
#include "engine/anim/AnimationPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void AnimationPlayer::AddClip(std::shared_ptr<const AnimatorClip> clip) {
    if (!clip) return;
    std::string name = clip->name();
    clips_[std::move(name)] = std::move(clip);
}

bool AnimationPlayer::Play(std::string_view clipName) {
    auto clip = clips_.find(clipName);
    if (clip == clips_.end()) {
        Log::Error("The animation player of '" + gameObject().name + "' has no clip '" +
                   std::string(clipName) + "'.");
        return false;
    }
    StartClip(clip->second);
    return true;
}

bool AnimationPlayer::IsPlaying(std::string_view clipName) const {
    // The clip's own name is also its key in the map, so this matches the name given to Play.
    return clipPlaying() && playback().clip() && playback().clip()->name() == clipName;
}

}  // namespace engine
