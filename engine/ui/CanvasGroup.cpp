/*
 * Works out a group setting for an object by walking from it up to the root at each call, with
 * nothing cached. Disabled groups are skipped, and an object under no group gets alpha 1 and true
 * for both flags.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// One enabled group that fails the test decides the answer, so an inner group can't switch back on
// what an outer one turned off.
template <class Test>
bool AllGroupsAbove(const GameObject& object, Test&& test) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (group->enabled() && !test(*group)) return false;
        }
    }
    return true;
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            // Alphas multiply: 0.5 inside 0.5 gives 0.25.
            if (group->enabled()) alpha *= group->alpha();
        }
    }
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    return AllGroupsAbove(object, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    return AllGroupsAbove(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

}  // namespace engine
