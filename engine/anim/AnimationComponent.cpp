/*
 * Starts the playhead at the current frame count, and enrols the component for advancing only if
 * playback really began.
 */
#include "engine/anim/AnimationComponent.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"

namespace engine {

void AnimationComponent::StartClip(std::shared_ptr<const AnimatorClip> clip) {
    playback_.Start(std::move(clip), engine().time().frameCount);
    if (playback_.playing()) AnimationSystem::Of(engine()).Register(*this);
}

}  // namespace engine
