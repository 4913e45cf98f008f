// The level-selection panel of the "GamePlay" scene: a tab row over two recycling grids of level
// records (not won yet, won), the reset question for a won level, the refusal of a level whose
// pictures have not arrived, the way back to "Home" and the tutorial button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/INavigationStack.h"
#include "core/VTLLevelModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/ILevelGrid.h"
#include "screens/GridType.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class VTLBasicGridAdapter;
class VTLButtonTab;
class VTLGameData;

class VTLLevelSelectController : public engine::Component, public INavigationStack, public ILevelGrid {
  public:
    static constexpr float BANNER_ROOM = 255;
    // Levels above this need the second picture bundle.
    static constexpr int LAST_LEVEL_OF_FIRST_BUNDLE = 30;

    // Scene data.
    std::vector<engine::Ref<VTLButtonTab>> buttonTabs;
    engine::Ref<engine::Text> textTotalLevels;
    engine::Ref<engine::Text> textStatusForLevelsFinished;
    engine::Ref<engine::Text> textStatusForLevelsPlaying;
    GridType gridType = GridType::PLAY;
    engine::Ref<VTLBasicGridAdapter> gridAdapter;
    engine::Ref<VTLBasicGridAdapter> gridFinishedAdapter;
    VTLGameData* gameData = nullptr;

    void Refresh() override;
    void OnClicked_ChangeTab(int type);
    void OnClicked_Back(engine::RectTransform* button);
    void OnClicked_Tutorial(engine::RectTransform* button);
    void OnBannerOpened(bool isOpened);
    // A tap on an open cell of either grid.
    void OnCellTapped(const std::shared_ptr<VTLLevelModel>& record);

    void HideAllGrid();
    void ClearAllButtonTabs();
    void SelectButton(int index);
    void InitGridDisplay();
    void ResetGridType();
    void SetRectSizeOfGrid(float bannerHeight);

    void HandleBackPressed() override;
    BackNavigationType GetBackNavigationType() override { return BackNavigationType::AUTO_CONFIRM; }
    std::string GetName() override { return "Level select controller"; }
    std::string GetConfirmMessage() override { return ""; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    void ResetAndStart(const std::shared_ptr<VTLLevelModel>& record);
    void StartLevel(const std::shared_ptr<VTLLevelModel>& record);
    void ShowLevelNotAvailable();
    static bool MayPlay(const VTLLevelModel& record);
    static bool BannerOpen();
};
