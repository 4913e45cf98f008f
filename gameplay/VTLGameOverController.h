// The results panel: on a win it marks the record won, shows its statistics and unlocks the next
// level; on a loss it offers the next level when it is open, or a rewarded video that opens it.
// Both offer the way back to the level grid; the loss also a restart.
#pragma once

#include <string>

#include "core/INavigationStack.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class VTLGameOverController : public engine::Component, public INavigationStack {
  public:
    // Scene data.
    engine::Ref<engine::GameObject> buttonNextLevelForWin;
    engine::Ref<engine::GameObject> buttonNextLevel;
    engine::Ref<engine::GameObject> buttonWatchVideo;
    engine::Ref<engine::GameObject> winGroup;
    engine::Ref<engine::GameObject> loseGroup;

    void Clicked_GoHome(engine::RectTransform* button);
    void Clicked_NextLevel(engine::RectTransform* button);
    void Clicked_RestartLevel(engine::RectTransform* button);
    void WatchVideoToNextLevel(engine::RectTransform* button);
    void OnClicked_Editor();
    void PrepareGoBack();
    void PrepareForNextLevel();
    void PlayVideo();
    void OnVideoComplete();

    void HandleBackPressed() override { PrepareGoBack(); }
    BackNavigationType GetBackNavigationType() override { return BackNavigationType::AUTO_CONFIRM; }
    std::string GetName() override { return "Gameover Controller"; }
    std::string GetConfirmMessage() override { return ""; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowLoss();
    void ShowWin();
    void GoHome();
};
