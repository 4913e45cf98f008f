/*
 * Switches between the level grid, level play and the results by activating their panels, and
 * enables the play controller and ray cast to match. The other controllers ask for a screen
 * through the Start methods, which set the whole combination each time, so the previous screen
 * does not matter. The tutorial is the exception and is laid over whatever is showing.
 */
#include "gameplay/VTLGamePlayManager.h"

#include "core/VTLAlertManager.h"
#include "core/VTLGameSystem.h"
#include "engine/core/GameObject.h"
#include "gameplay/ILevelGrid.h"
#include "gameplay/VTLGameOverController.h"
#include "gameplay/VTLGamePlayController.h"
#include "gameplay/VTLRayCast.h"
#include "online/VTLTapdaqAdapter.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

template <class T>
void SetPanelActive(const engine::Ref<T>& component, bool on) {
    if (component) component->gameObject().SetActive(on);
}

}  // namespace

void VTLGamePlayManager::Awake() {
    ShowLevelPlay(false);
    ShowGameOver(false);
    ShowTutorial(false);
    SetLevelPlayComponents(false);
    ShowLevelSelect(true);
}

// The alert manager is one of the run's shared objects, which may join the scene after its objects
// were created; by the first frame it is there.
void VTLGamePlayManager::Start() {
    if (VTLAlertManager* alerts = VTLAlertManager::instance.get()) alerts->ResetAlertList();
}

void VTLGamePlayManager::StartGame() {
    ShowLevelSelect(false);
    ShowLevelPlay(true);
    ShowGameOver(false);
    ShowTutorial(false);
    // The controller is enabled, and so entered on the navigation stack, before StartPlaying runs
    // on it.
    SetLevelPlayComponents(true);
    if (gamePlayController) gamePlayController->StartPlaying();
    ShowBottomBanner();
}

void VTLGamePlayManager::StartLevelSelect() {
    // The grid is refreshed before its panel is shown.
    if (levelGrid) levelGrid->Refresh();
    ShowLevelSelect(true);
    ShowLevelPlay(false);
    ShowGameOver(false);
    ShowTutorial(false);
    // Disabling the play controller runs its OnDisable, which stops a waiting hint and drops
    // pictures still being decoded.
    SetLevelPlayComponents(false);
    ShowBottomBanner();
}

void VTLGamePlayManager::StartGameOver() {
    ShowGameOver(true);
    ShowLevelSelect(false);
    ShowLevelPlay(false);
    ShowTutorial(false);
    SetLevelPlayComponents(false);
    ShowBottomBanner();
}

void VTLGamePlayManager::StartTutorial() { ShowTutorial(true); }

void VTLGamePlayManager::ShowLevelSelect(bool on) { SetPanelActive(levelSelectController, on); }

void VTLGamePlayManager::ShowLevelPlay(bool on) {
    SetActive(panelActions, on);
    SetActive(panelGamePlay, on);
    SetActive(panelSeparator, on);
}

void VTLGamePlayManager::ShowGameOver(bool on) { SetPanelActive(gameOverController, on); }

void VTLGamePlayManager::ShowTutorial(bool on) { SetPanelActive(tutorialController, on); }

// Switches the components themselves, not their objects; the panels are handled separately in
// ShowLevelPlay.
void VTLGamePlayManager::SetLevelPlayComponents(bool on) {
    if (gamePlayController) gamePlayController->SetEnabled(on);
    if (rayCast) rayCast->SetEnabled(on);
}

void VTLGamePlayManager::ShowBottomBanner() {
    // Without an ad service the screens work the same, just without a banner.
    if (VTLTapdaqAdapter* ads = VTLGameSystem::Instance()._tapdaqMediatorService.get())
        ads->SetShowBanner(true, VTLTapdaqAdapter::BannerPosition::Bottom);
}
