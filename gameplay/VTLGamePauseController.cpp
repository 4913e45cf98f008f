/*
 * Runs the pause panel. Enabling it copies the stored settings into the switches, stops the music
 * and puts the panel on the navigation stack. The three change handlers share one path, which
 * stores the value, has the sound manager check the settings and flips the switch's image.
 * Resuming undoes what opening the pause did to the play state and the ray cast; going to the
 * level grid saves first and then hands over to the manager.
 */
#include "gameplay/VTLGamePauseController.h"

#include <algorithm>
#include <cctype>

#include "core/VTLGameData.h"
#include "core/VTLGameSetting.h"
#include "core/VTLSoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "gameplay/GameplayActions.h"
#include "gameplay/VTLGamePlayManager.h"
#include "gameplay/VTLRayCast.h"

namespace {

void ShowBackground(const engine::Ref<engine::Toggle>& toggle, bool off) {
    if (!toggle) return;
    if (engine::GameObject* background = toggle->gameObject().FindChild("Background"))
        background->SetActive(off);
}

// The text is taken by value, so the caller's string stays as it was. The lambda takes unsigned
// char because std::toupper is undefined for negative values, which a plain char can hold.
std::string UpperCase(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void VTLGamePauseController::OnEnable() {
    // A setting object assigned in the scene wins; the shared instance fills in when there is
    // none.
    if (!gameSetting) gameSetting = VTLGameSetting::instance;
    if (gameSetting) {
        if (buttonSound) buttonSound->SetIsOnWithoutNotify(gameSetting->Sound());
        if (buttonMusic) buttonMusic->SetIsOnWithoutNotify(gameSetting->Music());
        if (buttonVibration) buttonVibration->SetIsOnWithoutNotify(gameSetting->Vibration());
    }
    GameplayActions::PauseMusic();
    // The silent sets above do not pass through Switched, so the images must be brought in line
    // here, after the switches have their values.
    RefreshToggleButtonBackgroundImage();
    GameplayActions::PushNavigation(this);
    const auto& model = GameplayActions::Data().selectedModel;
    if (textImageSource)
        textImageSource->SetText(UpperCase(model && model->imgSource ? *model->imgSource : ""));
    GameplayActions::LogScreen("Arrive pause screen");
}

void VTLGamePauseController::OnDisable() { GameplayActions::LogScreen("Leave pause screen"); }

void VTLGamePauseController::RefreshToggleButtonBackgroundImage() {
    for (const auto* toggle : {&buttonSound, &buttonMusic, &buttonVibration}) {
        if (*toggle) ShowBackground(*toggle, !(*toggle)->isOn());
    }
}

// The setter comes in as a member pointer, so the three switches differ by one argument. The value
// is stored before CheckSetting, which is handed the same setting object. With no setting object
// the click and the image still respond, but nothing is stored.
void VTLGamePauseController::Switched(const engine::Ref<engine::Toggle>& toggle, bool value,
                                      void (VTLGameSetting::*store)(bool)) {
    GameplayActions::PlaySoundClick();
    if (gameSetting) {
        (gameSetting.get()->*store)(value);
        if (VTLSoundManager* sound = VTLSoundManager::instance.get()) sound->CheckSetting(gameSetting.get());
    }
    ShowBackground(toggle, !value);
}

void VTLGamePauseController::OnSoundChangedValue(bool value) {
    Switched(buttonSound, value, &VTLGameSetting::SetSound);
}

void VTLGamePauseController::OnMusicChangedValue(bool value) {
    Switched(buttonMusic, value, &VTLGameSetting::SetMusic);
}

void VTLGamePauseController::OnVibrationChangedValue(bool value) {
    Switched(buttonVibration, value, &VTLGameSetting::SetVibration);
}

// The button has to take the panel off the navigation stack itself; HandleBackPressed calls
// PrepareToResume without a pop.
void VTLGamePauseController::Clicked_ToResume() {
    GameplayActions::PlaySoundClick();
    PrepareToResume();
    GameplayActions::PopNavigation();
    GameplayActions::LogScreen("Click to resum game play");
}

void VTLGamePauseController::PrepareToResume() {
    gameObject().SetActive(false);
    GameplayActions::Data().gameStat = GAME_STAT::PLAYING;
    const auto rayCasts = engine().FindObjectsOfType<VTLRayCast>(true);
    // Clicked_ToPause in the play controller switched the ray cast off; without this the level
    // would resume without it.
    if (!rayCasts.empty()) rayCasts.front()->SetEnabled(true);
    GameplayActions::PlayMusic();
}

void VTLGamePauseController::Clicked_GotoLevelSelection(engine::RectTransform* button) {
    // The action runs after the button's bounce, when this component may already be gone, so it
    // holds a Ref to test rather than a bare this.
    const auto self = engine::RefTo(this);
    GameplayActions::RunActionButton(button, "Click to Level select screen", [self] {
        // Resumed by the back key during the bounce: play goes on.
        if (!self || !self->isActiveAndEnabled()) return;
        VTLGameData& data = GameplayActions::Data();
        data.ResetNecessaryData();
        data.SaveData();
        VTLGamePlayManager* manager = GameplayActions::FindManager(self->engine());
        if (!manager) return;
        self->gameObject().SetActive(false);
        manager->StartLevelSelect();
    });
}
