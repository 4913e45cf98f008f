// The one panel switch of the "GamePlay" scene: level selection, level play, the results panel and
// the tutorial. Screens find it by type and ask it to show their panel.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class ILevelGrid;
class VTLGameOverController;
class VTLGamePlayController;
class VTLRayCast;

class VTLGamePlayManager : public engine::Component {
  public:
    // Scene data.
    engine::Ref<engine::GameObject> panelSeparator;
    engine::Ref<engine::GameObject> panelGamePlay;
    engine::Ref<engine::GameObject> panelActions;
    engine::Ref<VTLRayCast> rayCast;
    engine::Ref<VTLGamePlayController> gamePlayController;
    // The level grid's component and its refresh; the grid lives above level play.
    engine::Ref<engine::Component> levelSelectController;
    ILevelGrid* levelGrid = nullptr;
    engine::Ref<VTLGameOverController> gameOverController;
    engine::Ref<engine::Component> tutorialController;

    void StartGame();
    void StartLevelSelect();
    void StartGameOver();
    void StartTutorial();

  protected:
    void Awake() override;
    void Start() override;

  private:
    void ShowLevelSelect(bool on);
    void ShowLevelPlay(bool on);
    void ShowGameOver(bool on);
    void ShowTutorial(bool on);
    void SetLevelPlayComponents(bool on);
    void ShowBottomBanner();
};
