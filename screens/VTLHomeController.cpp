/*
 * Drives the home screen and the sign-in chain: a completed log-in fetches the user, a fetched
 * user starts the pull from the server, and the end of the pull hides the waiting panel. A failure
 * at any of these steps hides the panel too. The social service and the data server report back
 * through callbacks that are hooked up while the screen is enabled. Each opening of the panel also
 * starts a timed wait that cancels a sign-in left unfinished.
 */
#include "screens/VTLHomeController.h"

#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"
#include "core/VTLAlertManager.h"
#include "core/VTLGameData.h"
#include "core/VTLGameSystem.h"
#include "core/VTLNavigationStack.h"
#include "core/VTLSoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/VTLDataServerService.h"
#include "online/VTLFacebookService.h"
#include "online/VTLFireBaseManager.h"
#include "online/VTLTapdaqAdapter.h"
#include "screens/GuardedPress.h"
#include "screens/VTLSettingController.h"

namespace {

void LogScreen(const std::string& text) {
    if (VTLFireBaseManager* analytics = VTLGameSystem::Instance().fireBaseManager.get())
        analytics->LogScreen(text);
}

VTLFacebookService* FacebookService() { return VTLGameSystem::Instance().facebookService.get(); }

}  // namespace

void VTLHomeController::Start() {
    engine::PlatformServices::Of(engine()).SetSleepTimeout(engine::SleepTimeout::SystemSetting);
    if (VTLAlertManager* alerts = VTLAlertManager::instance.get()) alerts->ResetAlertList();
    if (VTLTapdaqAdapter* ads = VTLGameSystem::Instance()._tapdaqMediatorService.get())
        ads->SetShowBanner(true, VTLTapdaqAdapter::BannerPosition::Bottom);
    VTLFacebookService* facebook = FacebookService();
    // The button is also shown when there is no sign-in service; a press then plays its animation
    // and does nothing more.
    ShowFacebookButton(!(facebook && facebook->IsUserLogin()));
    PullServerCopyAfterDamagedSave();
}

// A player still signed in from an earlier run never passes the sign-in that pulls, and after a
// damaged save the server's copy is the progress to come back to.
void VTLHomeController::PullServerCopyAfterDamagedSave() {
    VTLFacebookService* facebook = FacebookService();
    auto* dataServer = VTLGameSystem::Instance().dataServerService.get();
    if (!facebook || !facebook->IsUserLogin() || !dataServer) return;
    // Only game data that says it awaits the server's copy causes a pull here, so an ordinary
    // start with a signed-in player goes straight to the home screen.
    if (!VTLGameData::instance || !VTLGameData::instance->AwaitsServerCopy()) return;
    // The panel goes up before the pull starts, so that even a pull ending at once finds it shown
    // and can hide it.
    ShowWaitingPanel(true);
    dataServer->PullDataFromServer();
}

void VTLHomeController::OnEnable() {
    if (VTLNavigationStack* stack = VTLNavigationStack::instance.get()) stack->Push(this);
    LogScreen("Arrived Home screen");
    if (VTLFacebookService* facebook = FacebookService()) {
        // These callbacks hold a plain pointer to this screen, so OnDisable must clear them before
        // the screen can go away.
        facebook->LoginCompletedCallBack = [this] { LoginCompletedCallBack(); };
        facebook->LoginFailCallBack = [this] { LoginFailCallBack(); };
    }
    // The second argument marks the listener's owner; RemoveAll in OnDisable uses the same pointer
    // to take it off.
    VTLDataServerService::onCompleted.Add([this] { onCompleted(); }, this);
    VTLDataServerService::onFialed.Add([this] { onFialed(); }, this);
}

void VTLHomeController::OnDisable() {
    if (VTLNavigationStack* stack = VTLNavigationStack::instance.get()) stack->Pop();
    if (VTLFacebookService* facebook = FacebookService()) {
        facebook->LoginCompletedCallBack = nullptr;
        facebook->LoginFailCallBack = nullptr;
    }
    VTLDataServerService::onCompleted.RemoveAll(this);
    VTLDataServerService::onFialed.RemoveAll(this);
}

void VTLHomeController::ClickStartPlay(engine::RectTransform& button) {
    GuardedPress::Bounce(
        button, [] { LogScreen("Click To Play"); },
        [self = engine::RefTo(this)] {
            // The work runs after the bounce, when the screen may already be gone.
            if (!self) return;
            LogScreen("Leave Home screen");
            self->engine().scenes().LoadScene(GAMEPLAY_SCENE);
        });
}

void VTLHomeController::OnClicked_Setting(engine::RectTransform& button) {
    GuardedPress::Bounce(
        button, [] { LogScreen("Click To Show Setting"); },
        [self = engine::RefTo(this)] {
            if (self && self->settingController) self->settingController->gameObject().SetActive(true);
        });
}

// Without a sign-in service nothing would ever hide the waiting panel, so it is not shown then.
void VTLHomeController::OnClick_Fb_Login(engine::RectTransform& button) {
    GuardedPress::Bounce(button, nullptr, [self = engine::RefTo(this)] {
        VTLFacebookService* facebook = FacebookService();
        if (!self || !facebook) return;
        facebook->PerformLogin();
        self->ShowWaitingPanel(true);
    });
}

void VTLHomeController::OnClicked_CancelLogin() {
    if (VTLSoundManager* sound = VTLSoundManager::instance.get()) sound->PlaySoundClick();
    CancelLogin();
}

// The panel goes at once; a sign-in under way ends as cancelled, which the service reports through
// LoginFailCallBack.
void VTLHomeController::CancelLogin() {
    // Hiding comes first, so if the service then calls LoginFailCallBack, its own attempt to hide
    // the panel finds nothing to do.
    ShowWaitingPanel(false);
    if (VTLFacebookService* facebook = FacebookService()) facebook->CancelLogin();
}

// The number tells one opening of the panel from another. If the panel opens as wait 1, is
// cancelled and opens again as wait 2, the first routine wakes, finds 1 against 2 and ends, while
// the second still gives its sign-in the full time.
engine::Routine VTLHomeController::EndWaitAfterItsTime(unsigned wait) {
    // The wait counts real time, as one in game time would stand still along with the game while
    // the browser is in front.
    co_await engine::WaitForSecondsRealtime(signInWaitSeconds);
    // The wait is also void when the panel has been hidden since, because the sign-in then ended
    // by another way.
    if (wait != waits_ || !panelWaitingFacebookLogin || !panelWaitingFacebookLogin->activeSelf()) co_return;
    engine::Log::Info("The sign-in took too long and was cancelled.");
    // The panel is taken down before the alert is raised.
    CancelLogin();
    if (VTLAlertManager* alerts = VTLAlertManager::instance.get())
        alerts->ShowAlert(
            LocalizationManager::Instance()->GetLocalizedTextForTag("txt-sign-in-timed-out").value_or(""),
            false, ALERT_TYPE::INFO_WITH_OK, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// The panel stays up here, as the log-in is only the first step; OnUserInfo or the end of the pull
// takes it down.
void VTLHomeController::LoginCompletedCallBack() {
    engine::Log::Info("Login completed callback!");
    VTLFacebookService* facebook = FacebookService();
    if (!facebook) return;
    facebook->PullUserInfo([self = engine::RefTo(this)](std::shared_ptr<VTLFacebookUser> user) {
        if (self) self->OnUserInfo(user);
    });
}

// A null user means the fetch failed. The log-in itself had succeeded by then, so it is undone
// with a logout and the button comes back for another try.
void VTLHomeController::OnUserInfo(const std::shared_ptr<VTLFacebookUser>& user) {
    if (user) {
        engine::Log::Info("Pull user info Success!");
        ShowFacebookButton(false);
        if (auto* dataServer = VTLGameSystem::Instance().dataServerService.get())
            dataServer->PullDataFromServer();
        return;
    }
    ShowFacebookButton(true);
    if (VTLFacebookService* facebook = FacebookService()) facebook->PerformFacebookLogout(nullptr);
    engine::Log::Info("Pull user info failed!");
    ShowWaitingPanel(false);
}

void VTLHomeController::LoginFailCallBack() {
    engine::Log::Info("Login failed callback!");
    ShowWaitingPanel(false);
}

// Reached after a pull begun by a sign-in as well as one begun after a damaged save.
void VTLHomeController::onCompleted() {
    engine::Log::Info("Pulling data completed successfully in Home screen!");
    ShowWaitingPanel(false);
}

void VTLHomeController::onFialed() {
    engine::Log::Info("Pulling data completed failed in Home screen!");
    ShowWaitingPanel(false);
}

// Preferences and the save file are written as they change, so nothing is left to save here.
void VTLHomeController::HandleBackPressed() { engine::PlatformServices::Of(engine()).Quit(); }

std::string VTLHomeController::GetConfirmMessage() {
    return LocalizationManager::Instance()->GetLocalizedTextForTag("txt-quit-confirm").value_or("");
}

void VTLHomeController::ShowFacebookButton(bool shown) {
    if (buttonFacebook) buttonFacebook->gameObject().SetActive(shown);
    if (textFbLoginInfo) textFbLoginInfo->gameObject().SetActive(shown);
}

void VTLHomeController::ShowWaitingPanel(bool shown) {
    // Asking for the state the panel is already in does nothing, so a repeated call to show it
    // starts no second wait and does not extend the running one.
    if (!panelWaitingFacebookLogin || panelWaitingFacebookLogin->activeSelf() == shown) return;
    panelWaitingFacebookLogin->SetActive(shown);
    if (!shown) return;
    // A text sets its language a moment of game time after it shows, and game time stands still
    // while the browser has the player: the panel's texts are set now.
    for (LocalizedText* text : panelWaitingFacebookLogin->GetComponentsInChildren<LocalizedText>())
        text->SetLocalizedText();
    // The counter is raised before it is passed, so this wait's number stays the current one until
    // the panel is next opened.
    StartCoroutine(EndWaitAfterItsTime(++waits_));
}
