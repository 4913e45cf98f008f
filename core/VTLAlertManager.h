// Shows the in-game alert, reusing a free alert of the current scene or building a new one from
// the normal or the gameplay template onto the scene's canvas. The newest manager replaces an
// older one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ALERT_TYPE.h"
#include "core/AlertTemplates.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class VTLAlertOption;

class VTLAlertManager : public engine::Component {
  public:
    using Action = std::function<void()>;

    static engine::Ref<VTLAlertManager> instance;

    // Template paths (AlertTemplates registers the two of the game).
    std::string alertTemplate = AlertTemplates::NORMAL;
    std::string alertGamePlayTemplate = AlertTemplates::GAMEPLAY;

    // `option` may be none; a reused alert then keeps the sizes and texts it last had.
    void ShowAlert(const std::string& message, bool isGameScene, ALERT_TYPE alertType, Action okAction,
                   Action yesAction, Action noAction, Action dismissAction, const VTLAlertOption* option);
    // Forgets the pooled alerts that went with their scene; every scene that shows alerts calls it
    // when it starts. Alerts still in the scene stay in the pool to be reused, so that a scene
    // that starts over at every level does not pile up an alert per level.
    void ResetAlertList();
    // Whether the running scene is one that shows alerts (it has called ResetAlertList since it was
    // loaded) and stays: an alert shown in a scene about to be left would vanish unread.
    bool SceneShowsAlerts();

    // The pool in creation order; alerts of a scene that has gone read as none.
    const std::vector<engine::Ref<engine::GameObject>>& pool() const { return alertList; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::GameObject* FirstFreeAlert() const;
    engine::GameObject* BuildAlert(bool isGameScene);

    std::vector<engine::Ref<engine::GameObject>> alertList;
    bool sceneShowsAlerts = false;
};
