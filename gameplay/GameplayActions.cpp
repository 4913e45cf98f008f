/*
 * Gives level play its shared calls into the global services and its one way of running a tapped
 * button. The calls for analytics, sound and navigation quietly do nothing while their service is
 * absent, whereas the data model is a hard precondition. A button tap passes through the click
 * guard first, then makes its sound and bounces, and its real work runs only when the bounce ends.
 */
#include "gameplay/GameplayActions.h"

#include <cassert>

#include "core/INavigationStack.h"
#include "core/VTLGameData.h"
#include "core/VTLGameSystem.h"
#include "core/VTLNavigationStack.h"
#include "core/VTLSoundManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/VTLGamePlayManager.h"
#include "online/VTLFireBaseManager.h"
#include "screens/buttonkit/VTLAnimationButtonExtension.h"
#include "screens/buttonkit/VTLButtonInput.h"

namespace GameplayActions {

void LogScreen(const std::string& event) {
    VTLGameSystem& system = VTLGameSystem::Instance();
    if (system.fireBaseManager) system.fireBaseManager->LogScreen(event);
}

void PlaySoundClick() {
    if (VTLSoundManager* sound = VTLSoundManager::instance.get()) sound->PlaySoundClick();
}

void PlayMusic() {
    if (VTLSoundManager* sound = VTLSoundManager::instance.get()) sound->PlayMusic();
}

void PauseMusic() {
    if (VTLSoundManager* sound = VTLSoundManager::instance.get()) sound->PauseMusic();
}

void PushNavigation(INavigationStack* item) {
    if (VTLNavigationStack* stack = VTLNavigationStack::instance.get()) stack->Push(item);
}

void PopNavigation() {
    if (VTLNavigationStack* stack = VTLNavigationStack::instance.get()) stack->Pop();
}

// Searches the scene on each call and may give null, so callers test the result.
VTLGamePlayManager* FindManager(engine::Engine& engine) {
    return engine.FindObjectOfType<VTLGamePlayManager>();
}

VTLGameData& Data() {
    // The assert checks this only in builds without NDEBUG; the reference is formed either way.
    assert(VTLGameData::instance && "level play needs the data model");
    return *VTLGameData::instance;
}

bool RunActionButton(engine::RectTransform* button, const std::string& event, std::function<void()> work) {
    if (!button) return false;
    VTLButtonInput* input = button->gameObject().GetComponent<VTLButtonInput>();
    // A button without a VTLButtonInput counts as refused, since there is no lock to claim.
    if (!input || !input->AllowClick()) return false;
    PlaySoundClick();
    VTLAnimationButtonExtension::AnimationBounce(*button,
                                                 [claim = engine::RefTo(input), work = std::move(work)] {
                                                     if (work) work();
                                                     // Released after the work, so no other button can
                                                     // claim the lock while it runs. The work may destroy
                                                     // the button, hence the test.
                                                     if (claim) claim->Reset();
                                                 });
    if (!event.empty()) LogScreen(event);
    return true;
}

}  // namespace GameplayActions
