/*
 * Connects the pager to the dots and to the navigation stack. Start registers the release listener
 * and sizes the pages; from then on each release lights the dot of the reported page. Enabling
 * pushes the panel on the stack, and both ways of closing go through Close, but only the back
 * button pops the stack itself.
 */
#include "screens/VTLTutorialController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/HorizontalPager.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GameplayActions.h"
#include "screens/VTLPagingBullet.h"

void VTLTutorialController::OnEnable() {
    GameplayActions::PushNavigation(this);
    GameplayActions::LogScreen("Arrive tutorial screen");
}

void VTLTutorialController::OnDisable() { GameplayActions::LogScreen("Leave tutorial screen"); }

// Each page fills the canvas, whatever its size.
void VTLTutorialController::Start() {
    if (!snapPager) return;
    // Registered with this as its owner, the key by which OnDestroyed removes it.
    snapPager->onRelease.Add([this](int index) { OnReleaseEvent(index); }, this);
    const engine::GameObject* canvas = engine().Find("Canvas");
    const auto* canvasRect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    engine::RectTransform* content = snapPager->content();
    auto* layout = content ? content->gameObject().GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (canvasRect && layout) layout->SetCellSize(canvasRect->size());
}

void VTLTutorialController::OnReleaseEvent(int index) {
    if (pagingBullet) pagingBullet->EnableBulletAt(index);
}

void VTLTutorialController::Close() {
    gameObject().SetActive(false);
    // VTLPagingBullet lights dot 0 when enabled, so the pager has to return to page 0 to agree
    // with it.
    if (snapPager) snapPager->SnapToPage(0, false);
}

void VTLTutorialController::OnClicked_Back(engine::RectTransform* button) {
    const auto self = engine::RefTo(this);
    GameplayActions::RunActionButton(button, "", [self] {
        if (!self) return;
        self->Close();
        GameplayActions::PopNavigation();
    });
}

void VTLTutorialController::OnDestroyed() {
    engine::Log::Info("Ondestroyed invoke tutorial");
    if (snapPager) snapPager->onRelease.RemoveAll(this);
}
