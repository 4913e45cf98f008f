/*
 * Binds the three switches to the stored settings and runs the button actions through
 * GuardedPress. Opening copies the settings into the switches, pauses the music and pushes the
 * panel on the navigation stack; a switch event then stores its value, has the sound manager check
 * the settings and updates that switch's background. Closing takes two steps: the fade-out state
 * is played, and the message "OnFinishedFadeOut" later deactivates the object. Unlocking and
 * resetting share one confirm question and save the data only after a yes.
 */
#include "screens/VTLSettingController.h"

#include "core/LocalizationManager.h"
#include "core/VTLAlertManager.h"
#include "core/VTLAlertOption.h"
#include "core/VTLGameData.h"
#include "core/VTLGameSetting.h"
#include "core/VTLGameSystem.h"
#include "core/VTLNavigationStack.h"
#include "core/VTLSelectLanguage.h"
#include "core/VTLSoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "online/VTLFireBaseManager.h"
#include "online/VTLHelpManager.h"
#include "screens/GuardedPress.h"

namespace {

void LogScreen(const std::string& text) {
    if (VTLFireBaseManager* analytics = VTLGameSystem::Instance().fireBaseManager.get())
        analytics->LogScreen(text);
}

// The returned function keeps the bare pointer, not a copy of the text, so pass string literals:
// the characters of a temporary string would be gone by the time it runs.
std::function<void()> LogAtTap(const char* text) {
    return [text] { LogScreen(text); };
}

void ShowBackground(const engine::Ref<engine::Toggle>& toggle, bool shown) {
    if (!toggle) return;
    engine::GameObject* background = toggle->gameObject().FindChild("Background");
    if (auto* image = background ? background->GetComponent<engine::Image>() : nullptr)
        image->SetEnabled(shown);
}

void CheckSoundSetting(const VTLGameSetting* setting) {
    if (VTLSoundManager* sound = VTLSoundManager::instance.get()) sound->CheckSetting(setting);
}

void PlayClick() {
    if (VTLSoundManager* sound = VTLSoundManager::instance.get()) sound->PlaySoundClick();
}

void UnlockAll() {
    if (VTLGameData* data = VTLGameData::instance) data->UnlockAllLevels();
}

void ResetAll() {
    if (VTLGameData* data = VTLGameData::instance) data->ResetProgress();
}

}  // namespace

void VTLSettingController::Start() {
    if (VTLAlertManager* alerts = VTLAlertManager::instance.get()) alerts->ResetAlertList();
}

void VTLSettingController::OnEnable() {
    // A reference that is already set is kept; the registered settings are looked up only while it
    // is empty.
    if (!gameSetting) gameSetting = VTLGameSetting::instance;
    // Shown without raising the switches' events: opening the panel must not click or store.
    if (gameSetting) {
        if (buttonSound) buttonSound->SetIsOnWithoutNotify(gameSetting->Sound());
        if (buttonMusic) buttonMusic->SetIsOnWithoutNotify(gameSetting->Music());
        if (buttonVibration) buttonVibration->SetIsOnWithoutNotify(gameSetting->Vibration());
    }
    if (VTLSoundManager* sound = VTLSoundManager::instance.get()) sound->PauseMusic();
    // The silent setters above skip the handlers that normally update the backgrounds, so all
    // three are brought in line here, after the switches have their values.
    RefreshToggleButtonBackgroundImage();
    if (VTLNavigationStack* stack = VTLNavigationStack::instance.get()) stack->Push(this);
    LogScreen("Arrived Setting screen");
}

void VTLSettingController::OnDisable() { LogScreen("Leave Setting screen"); }

void VTLSettingController::RefreshToggleButtonBackgroundImage() {
    // The background shows the opposite of the switch: with sound on, isOn() is true and the image
    // is hidden.
    for (const auto* toggle : {&buttonSound, &buttonMusic, &buttonVibration}) {
        if (*toggle) ShowBackground(*toggle, !(*toggle)->isOn());
    }
}

// The click comes before the new value is stored: switching sound off is heard, switching it on is not.
void VTLSettingController::OnSoundChangedValue(bool value) {
    PlayClick();
    if (gameSetting) gameSetting->SetSound(value);
    CheckSoundSetting(gameSetting.get());
    ShowBackground(buttonSound, !value);
}

void VTLSettingController::OnMusicChangedValue(bool value) {
    if (gameSetting) gameSetting->SetMusic(value);
    AfterSwitch(buttonMusic, value);
}

void VTLSettingController::OnVibrationChangedValue(bool value) {
    if (gameSetting) gameSetting->SetVibration(value);
    AfterSwitch(buttonVibration, value);
}

// Must run after the setting is stored, because the sound manager is handed the settings object
// and has to find the new value in it. The click comes last here, the reverse of
// OnSoundChangedValue, which therefore does not use this helper.
void VTLSettingController::AfterSwitch(const engine::Ref<engine::Toggle>& toggle, bool value) {
    CheckSoundSetting(gameSetting.get());
    ShowBackground(toggle, !value);
    PlayClick();
}

void VTLSettingController::OnClicked_ShowSelectLanguage(engine::RectTransform& button) {
    // The callback holds a Ref and tests it instead of using this, so it does nothing if the panel
    // is gone when it runs.
    GuardedPress::Bounce(button, LogAtTap("Click to show language screen"), [self = engine::RefTo(this)] {
        if (self && self->selectLanguage) self->selectLanguage->gameObject().SetActive(true);
    });
}

void VTLSettingController::OnClicked_Support(engine::RectTransform& button) {
    GuardedPress::Bounce(button, LogAtTap("Click to open support"), [] {
        if (auto* help = VTLGameSystem::Instance()._helpService.get()) help->SendMail(SUPPORT_SUBJECT, "\n");
    });
}

void VTLSettingController::OnClicked_Rate(engine::RectTransform& button) {
    GuardedPress::Bounce(button, LogAtTap("Click to rate"), [] { VTLGameSystem::Instance().ShowRate(); });
}

void VTLSettingController::OnClicked_UnlockAllLevels(engine::RectTransform& button) {
    GuardedPress::Bounce(button, nullptr, [self = engine::RefTo(this)] {
        if (self) self->AskThenSave(UNLOCK_QUESTION, UnlockAll);
    });
}

void VTLSettingController::OnClicked_ResetProgress(engine::RectTransform& button) {
    GuardedPress::Bounce(button, LogAtTap("Click to reset progress"), [self = engine::RefTo(this)] {
        if (!self) return;
        self->AskThenSave(
            LocalizationManager::Instance()->GetLocalizedTextForTag("txt-reset-all-confirm").value_or(""),
            ResetAll);
    });
}

// The change is a plain function pointer, so the yes callback captures nothing of the panel and
// does not depend on it still existing when the player answers.
void VTLSettingController::AskThenSave(const std::string& question, void (*change)()) {
    VTLAlertManager* alerts = VTLAlertManager::instance.get();
    // Without an alert manager the question cannot be asked, so nothing is changed or saved.
    if (!alerts) return;
    VTLAlertOption option;
    option.messageTextSize = QUESTION_TEXT_SIZE;
    option.buttonTextSize = QUESTION_BUTTON_TEXT_SIZE;
    const auto yes = [change] {
        // Saving follows the change, otherwise the old progress would be written.
        change();
        if (VTLGameData* data = VTLGameData::instance) data->SaveData();
    };
    alerts->ShowAlert(question, false, ALERT_TYPE::CONFIRM, nullptr, yes, nullptr, nullptr, &option);
}

void VTLSettingController::OnClicked_Back(engine::RectTransform& button) {
    GuardedPress::Bounce(button, nullptr, [self = engine::RefTo(this)] {
        if (!self) return;
        self->PlayFadeOut();
        // The button path pops the stack entry itself; HandleBackPressed only starts the fade and
        // leaves the stack alone.
        if (VTLNavigationStack* stack = VTLNavigationStack::instance.get()) stack->Pop();
    });
}

void VTLSettingController::HandleBackPressed() { PlayFadeOut(); }

void VTLSettingController::OnFinishedFadeOut() { gameObject().SetActive(false); }

bool VTLSettingController::OnMessage(std::string_view name, const std::any& argument) {
    // Matched by text, so the name has to stay equal to the one the sender uses. Other messages go
    // on to the base class.
    if (name == "OnFinishedFadeOut") {
        OnFinishedFadeOut();
        return true;
    }
    return Component::OnMessage(name, argument);
}

void VTLSettingController::PlayFadeOut() {
    // The panel is still active after this call; hiding it here at once would cut the animation
    // off.
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play(FADE_OUT_STATE);
}
