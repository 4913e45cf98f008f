// The home screen of the "Home" scene: Play to the "GamePlay" scene, Settings to the panel in the
// same scene, and, while the player is not signed in, the sign-in button with its note; signing in
// runs the social log-in, the profile fetch and the pull of the progress behind a waiting panel.
// The back key asks whether to quit. The waiting panel has a Cancel button (the back key presses
// it) and gives up by itself after a while, as a sign-in in a browser can be left unfinished.
#pragma once

#include <memory>
#include <string>

#include "core/INavigationStack.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class VTLSettingController;
struct VTLFacebookUser;

class VTLHomeController : public engine::Component, public INavigationStack {
  public:
    static constexpr const char* GAMEPLAY_SCENE = "GamePlay";
    // Real seconds the waiting panel waits for a sign-in before it cancels it and says so.
    static constexpr float SIGN_IN_WAIT_SECONDS = 120;

    // Scene data.
    engine::Ref<VTLSettingController> settingController;
    engine::Ref<engine::Button> buttonFacebook;
    engine::Ref<engine::Text> textFbLoginInfo;
    engine::Ref<engine::GameObject> panelWaitingFacebookLogin;
    float signInWaitSeconds = SIGN_IN_WAIT_SECONDS;

    void ClickStartPlay(engine::RectTransform& button);
    void OnClicked_Setting(engine::RectTransform& button);
    void OnClick_Fb_Login(engine::RectTransform& button);
    // The waiting panel's Cancel button. It acts at once: game time stands still during a sign-in,
    // so a press animation would never end.
    void OnClicked_CancelLogin();

    void LoginCompletedCallBack();
    void LoginFailCallBack();
    void onCompleted();
    void onFialed();

    // Ends the application; the stack asks first.
    void HandleBackPressed() override;
    BackNavigationType GetBackNavigationType() override { return BackNavigationType::DIALOG_CONFIRM; }
    std::string GetName() override { return "Home Controller"; }
    std::string GetConfirmMessage() override;

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnUserInfo(const std::shared_ptr<VTLFacebookUser>& user);
    void ShowFacebookButton(bool shown);
    void ShowWaitingPanel(bool shown);
    void PullServerCopyAfterDamagedSave();
    void CancelLogin();
    engine::Routine EndWaitAfterItsTime(unsigned wait);

    unsigned waits_ = 0;
};
