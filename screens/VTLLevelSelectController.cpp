/*
 * Shows the level records in two grids, one per tab with a grid, and turns a tap on a cell into a
 * started level, a reset question or a notice. Start fills both grids once; after that Refresh
 * sorts the lists and refills the grid of the chosen tab. The banner's state sets the grids' lower
 * edge, both at refresh and when the banner opens or closes. Starting a level hands the record
 * over through the game data's selectedModel, which must be set before the gameplay manager is
 * told to start.
 */
#include "screens/VTLLevelSelectController.h"

#include <algorithm>

#include "content/VTLBundleManager.h"
#include "core/ALERT_TYPE.h"
#include "core/LocalizationManager.h"
#include "core/VTLAlertManager.h"
#include "core/VTLAlertOption.h"
#include "core/VTLGameData.h"
#include "core/VTLGameSystem.h"
#include "core/VTLSoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/GameplayActions.h"
#include "gameplay/VTLGamePlayManager.h"
#include "online/VTLTapdaqAdapter.h"
#include "screens/VTLBasicGridAdapter.h"
#include "screens/VTLButtonTab.h"

namespace {

// Without a localization manager, or without a text for the tag, the tag itself is shown.
std::string Localized(const char* tag) {
    LocalizationManager* localization = LocalizationManager::Instance();
    return localization ? localization->GetLocalizedTextForTag(tag).value_or(tag) : tag;
}

VTLAlertOption LargeAlertText() {
    VTLAlertOption option;
    option.messageTextSize = 90;
    option.buttonTextSize = 80;
    return option;
}

// Sorts a copy, so holders of the old list see no change. Records of equal level keep their order,
// a null record counts as level 0, and a null list yields an empty one.
std::shared_ptr<VTLLevelModelList> SortedByLevel(const std::shared_ptr<VTLLevelModelList>& list) {
    auto sorted = std::make_shared<VTLLevelModelList>(list ? *list : VTLLevelModelList{});
    std::ranges::stable_sort(*sorted, {}, [](const auto& record) { return record ? record->level : 0; });
    return sorted;
}

void SetGridActive(const engine::Ref<VTLBasicGridAdapter>& grid, bool on) {
    if (grid) grid->gameObject().SetActive(on);
}

void ShowText(const engine::Ref<engine::Text>& text, bool on) {
    if (text) text->gameObject().SetActive(on);
}

}  // namespace

bool VTLLevelSelectController::BannerOpen() {
    const VTLTapdaqAdapter* ads = VTLGameSystem::Instance()._tapdaqMediatorService.get();
    return ads && ads->isBannerOpen();
}

void VTLLevelSelectController::OnEnable() {
    // OnDisable does not undo this push; OnClicked_Back and StartLevel pop it as they leave.
    GameplayActions::PushNavigation(this);
    VTLTapdaqAdapter::onBannerOpened.Add([this](bool opened) { OnBannerOpened(opened); }, this);
    GameplayActions::LogScreen("Arrived Level Select screen");
}

void VTLLevelSelectController::OnDisable() {
    VTLTapdaqAdapter::onBannerOpened.RemoveAll(this);
    GameplayActions::LogScreen("Leave Level Select screen");
}

void VTLLevelSelectController::Start() {
    ShowText(textStatusForLevelsFinished, false);
    ShowText(textStatusForLevelsPlaying, false);
    // InitGridDisplay returns at once without game data, so this must come before it.
    gameData = VTLGameData::instance;
    HideAllGrid();
    ClearAllButtonTabs();
    SelectButton(static_cast<int>(gridType));
    InitGridDisplay();
    SetRectSizeOfGrid(BannerOpen() ? BANNER_ROOM : 0);
}

void VTLLevelSelectController::HideAllGrid() {
    SetGridActive(gridAdapter, false);
    SetGridActive(gridFinishedAdapter, false);
}

void VTLLevelSelectController::ClearAllButtonTabs() {
    for (const auto& tab : buttonTabs) {
        if (tab) tab->ApplySelected(false);
    }
}

// The index is a GridType value, so the tabs must be listed in that order. An index outside the
// list, or an unset tab, leaves every tab in its normal colours.
void VTLLevelSelectController::SelectButton(int index) {
    ClearAllButtonTabs();
    if (index >= 0 && index < static_cast<int>(buttonTabs.size()) && buttonTabs[static_cast<size_t>(index)])
        buttonTabs[static_cast<size_t>(index)]->ApplySelected(true);
}

void VTLLevelSelectController::InitGridDisplay() {
    if (!gameData) return;
    // This appends to what the grid holds, whereas ResetGridType replaces it.
    if (gridAdapter && gameData->levelModels) gridAdapter->OnDataRetrieved(*gameData->levelModels);
    if (gridFinishedAdapter && gameData->levelModelsFinished)
        gridFinishedAdapter->OnDataRetrieved(*gameData->levelModelsFinished);
    // With CONTINUE chosen neither test holds, and both grids stay hidden.
    SetGridActive(gridAdapter, gridType == GridType::PLAY);
    SetGridActive(gridFinishedAdapter, gridType == GridType::FINISHED);
}

void VTLLevelSelectController::SetRectSizeOfGrid(float bannerHeight) {
    for (const auto* grid : {&gridAdapter, &gridFinishedAdapter}) {
        if (!*grid) continue;
        auto* rect = (*grid)->gameObject().GetComponent<engine::RectTransform>();
        // Only the bottom edge moves, up by the banner's room or back to 0; the left offset is
        // kept.
        if (rect) rect->SetOffsetMin({rect->offsetMin().x, bannerHeight});
    }
}

void VTLLevelSelectController::OnBannerOpened(bool isOpened) {
    SetRectSizeOfGrid(isOpened ? BANNER_ROOM : 0);
}

void VTLLevelSelectController::Refresh() {
    SetRectSizeOfGrid(BannerOpen() ? BANNER_ROOM : 0);
    // Covers a refresh that comes before Start, or a Start that found no game data yet.
    if (!gameData) gameData = VTLGameData::instance;
    if (gameData) {
        // The sorted lists replace those in the game data, so other users of it see the new order
        // as well. This has to precede ResetGridType, which reads them.
        gameData->levelModels = SortedByLevel(gameData->levelModels);
        gameData->levelModelsFinished = SortedByLevel(gameData->levelModelsFinished);
    }
    HideAllGrid();
    ResetGridType();
}

// Fills and shows the grid of the current tab only. The caller hides both grids first, so for
// CONTINUE none is left showing.
void VTLLevelSelectController::ResetGridType() {
    if (!gameData) return;
    auto show = [](const engine::Ref<VTLBasicGridAdapter>& grid,
                   const std::shared_ptr<VTLLevelModelList>& list, const engine::Ref<engine::Text>& status) {
        const VTLLevelModelList records = list ? *list : VTLLevelModelList{};
        if (grid) grid->SetItems(records);
        SetGridActive(grid, true);
        // The status text stands in for an empty grid and disappears once there are records.
        ShowText(status, records.empty());
    };
    if (gridType == GridType::PLAY) show(gridAdapter, gameData->levelModels, textStatusForLevelsPlaying);
    if (gridType == GridType::FINISHED)
        show(gridFinishedAdapter, gameData->levelModelsFinished, textStatusForLevelsFinished);
}

void VTLLevelSelectController::OnClicked_ChangeTab(int type) {
    GameplayActions::PlaySoundClick();
    // The click is heard even when the tap changes nothing. From PLAY, type 2 goes through, while
    // 0, -1 and 3 stop here, which keeps the cast below within the enum.
    if (type == static_cast<int>(gridType) || type < 0 || type > static_cast<int>(GridType::FINISHED)) return;
    SelectButton(type);
    gridType = static_cast<GridType>(type);
    Refresh();
    GameplayActions::LogScreen(std::string("Click change tab to : ") + GridTypeName(gridType));
}

void VTLLevelSelectController::OnClicked_Back(engine::RectTransform* button) {
    const auto self = engine::RefTo(this);
    GameplayActions::RunActionButton(button, "", [self] {
        if (!self) return;
        self->engine().scenes().LoadScene("Home");
        GameplayActions::PopNavigation();
    });
}

void VTLLevelSelectController::OnClicked_Tutorial(engine::RectTransform* button) {
    const auto self = engine::RefTo(this);
    GameplayActions::RunActionButton(button, "Click to show Tutorial", [self] {
        if (!self) return;
        if (VTLGamePlayManager* manager = GameplayActions::FindManager(self->engine()))
            manager->StartTutorial();
    });
}

void VTLLevelSelectController::HandleBackPressed() { engine().scenes().LoadScene("Home"); }

bool VTLLevelSelectController::MayPlay(const VTLLevelModel& record) {
    // The last level of the first bundle is itself included; higher ones need the second bundle.
    return record.level <= LAST_LEVEL_OF_FIRST_BUNDLE || VTLBundleManager::HasSecondBundle();
}

void VTLLevelSelectController::ShowLevelNotAvailable() {
    const VTLAlertOption option = LargeAlertText();
    if (VTLAlertManager* alerts = VTLAlertManager::instance.get())
        alerts->ShowAlert(Localized("txt-level-not-available"), true, ALERT_TYPE::INFO_WITH_OK, nullptr,
                          nullptr, nullptr, nullptr, &option);
}

// The record must not be null; the grid adapter keeps to this by giving no listener to a cell
// without one.
void VTLLevelSelectController::OnCellTapped(const std::shared_ptr<VTLLevelModel>& record) {
    if (VTLSoundManager* sound = VTLSoundManager::instance.get()) sound->PlaySoundLevelSelect();
    // This status asks for confirmation before anything is reset. Whether the level may be played
    // is checked after the answer, in ResetAndStart.
    if (record->progressStatus == 2) {
        const VTLAlertOption option = LargeAlertText();
        const auto self = engine::RefTo(this);
        if (VTLAlertManager* alerts = VTLAlertManager::instance.get())
            alerts->ShowAlert(
                Localized("txt-reset-one-confirm"), true, ALERT_TYPE::CONFIRM, nullptr,
                [self, record] {
                    // The answer can come after the screen is gone, so the screen is held weakly
                    // and the record by shared ownership.
                    if (self) self->ResetAndStart(record);
                },
                nullptr, nullptr, &option);
        GameplayActions::LogScreen("Click to reset level " + std::to_string(record->level));
        return;
    }
    if (!MayPlay(*record)) {
        ShowLevelNotAvailable();
        return;
    }
    GameplayActions::LogScreen("Click to play level " + std::to_string(record->level));
    StartLevel(record);
}

void VTLLevelSelectController::ResetAndStart(const std::shared_ptr<VTLLevelModel>& record) {
    // Checked before the reset, so a level that cannot be played keeps its progress.
    if (!MayPlay(*record)) {
        ShowLevelNotAvailable();
        return;
    }
    VTLGameData& data = GameplayActions::Data();
    record->Reset(false);
    // The next call takes no record and works on the selected one, so the selection comes first;
    // saving comes last so that the file holds both the reset and the new progress.
    data.selectedModel = record;
    data.SetProgressToSelectedModel(1);
    data.SaveData();
    StartLevel(record);
}

void VTLLevelSelectController::StartLevel(const std::shared_ptr<VTLLevelModel>& record) {
    GameplayActions::Data().selectedModel = record;
    VTLGamePlayManager* manager = GameplayActions::FindManager(engine());
    // Without a manager the method leaves before the pop, so the screen keeps its place on the
    // navigation stack.
    if (!manager) return;
    GameplayActions::PopNavigation();
    manager->StartGame();
}
