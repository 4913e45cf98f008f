/*
 * Advances tweens and playing clips once a frame for one engine. A component enters the list when
 * its clip starts and is dropped in the pass that finds it gone or stopped. The list holds Refs,
 * which are checked at each use, so a component may go away while listed.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/AnimationComponent.h"
#include "engine/core/Engine.h"
#include "engine/platform/EngineService.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine), tweens_(engine.time()) {
    engine_.AddSystem(*this);
}

AnimationSystem::~AnimationSystem() { engine_.RemoveSystem(*this); }

AnimationSystem& AnimationSystem::Of(Engine& engine) {
    if (AnimationSystem* system = Find(engine)) return *system;
    return InstallService(engine, "AnimationSystem", std::make_unique<AnimationSystem>(engine));
}

AnimationSystem* AnimationSystem::Find(const Engine& engine) { return FindService<AnimationSystem>(engine); }

void AnimationSystem::Register(AnimationComponent& component) {
    Ref<AnimationComponent> ref = RefTo(&component);
    // Restarting a clip registers its component again; a second entry would advance it twice a
    // frame.
    if (std::find(playing_.begin(), playing_.end(), ref) == playing_.end()) playing_.push_back(ref);
}

bool AnimationSystem::Busy() const {
    if (tweens_.runningCount() > 0) return true;
    return std::any_of(playing_.begin(), playing_.end(), [](const Ref<AnimationComponent>& ref) {
        const AnimationComponent* component = ref.get();
        return component && component->isActiveAndEnabled() && component->clipPlaying();
    });
}

void AnimationSystem::Animate() {
    tweens_.Advance();
    // Advancing a clip can run game code that starts another one, and that would grow the list
    // during the loop. A component added this way is first advanced next frame.
    const std::vector<Ref<AnimationComponent>> snapshot = playing_;
    for (const Ref<AnimationComponent>& ref : snapshot) {
        AnimationComponent* component = ref.get();
        if (component && component->isActiveAndEnabled()) component->AdvanceClip(engine_.time());
    }
    std::erase_if(playing_, [](const Ref<AnimationComponent>& ref) {
        const AnimationComponent* component = ref.get();
        return !component || !component->clipPlaying();
    });
}

}  // namespace engine
