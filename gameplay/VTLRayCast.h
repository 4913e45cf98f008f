// Level play's tap detector: a press and release closer than TAP_TOLERANCE world units is a tap on
// one of the two pictures, which finds a difference or costs a life; the fifth find or the third
// wrong tap ends the level, and the results panel opens 1.5 s later.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class VTLDifferentSpot;

class VTLRayCast : public engine::Component {
  public:
    static constexpr float TAP_TOLERANCE = 0.05f;
    static constexpr float GAME_OVER_WAIT = 1.5f;

    // Scene data: the panel of both pictures (top copy above its local y = 0), the unused view
    // ports, and the templates of the wrong-tap and already-found marks.
    engine::Ref<engine::RectTransform> gamePlayPanel;
    engine::Ref<engine::RectTransform> viewPortTop;
    engine::Ref<engine::RectTransform> viewPortBottom;
    std::string missClickTemplate;
    std::string alreadyFoundTemplate;
    engine::Vector2 mousePosStart;

    void DetectClick(engine::Vector3 mousePosition);
    void CheckFoundSpot(VTLDifferentSpot& spot);
    // `parent` is the tapped picture's area, which carries the wrong-tap mark.
    void CheckWrongClick(engine::Vector3 mousePosition, engine::GameObject& parent);
    void KeepFoundPos(engine::Vector3 pos);
    void CheckWin();
    void CheckLose();
    engine::Routine ShowGameOver();
    // Leaving the level during the wait after its end cancels the hand-over to the results panel.
    void CancelGameOver();
    bool gameOverPending() const { return gameOver_.IsRunning(); }

  protected:
    void Update() override;
    void OnDisable() override { playedLastFrame_ = false; }

  private:
    // The half of the panel under the pointer: "Top", "Bottom", or empty off the panel and on its middle
    // line.
    std::string TagUnderPointer() const;
    void EndLevel();

    engine::RoutineHandle gameOver_;
    bool playedLastFrame_ = false;
};
