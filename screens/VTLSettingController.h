// The settings panel over the home screen: the sound, music and vibration switches, the language
// screen, the support mail, the rating prompt, unlock-all and reset of the progress, and the close
// through its "FadeOut" animation.
#pragma once

#include <string>
#include <string_view>

#include "core/INavigationStack.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Toggle;
}  // namespace engine

class VTLGameSetting;
class VTLSelectLanguage;

class VTLSettingController : public engine::Component, public INavigationStack {
  public:
    static constexpr const char* FADE_OUT_STATE = "FadeOut";
    static constexpr const char* SUPPORT_SUBJECT = "I need help on Spotwell";
    static constexpr const char* UNLOCK_QUESTION = "Would you like to unlock all levels?";
    static constexpr int QUESTION_TEXT_SIZE = 60;
    static constexpr int QUESTION_BUTTON_TEXT_SIZE = 50;

    // Scene data; each switch has a child "Background" whose image shows while the switch is off.
    engine::Ref<engine::Toggle> buttonSound;
    engine::Ref<engine::Toggle> buttonMusic;
    engine::Ref<engine::Toggle> buttonVibration;
    engine::Ref<VTLSelectLanguage> selectLanguage;
    // Taken from the registered settings when the panel opens.
    engine::Ref<VTLGameSetting> gameSetting;

    void OnSoundChangedValue(bool value);
    void OnMusicChangedValue(bool value);
    void OnVibrationChangedValue(bool value);

    void OnClicked_ShowSelectLanguage(engine::RectTransform& button);
    void OnClicked_Support(engine::RectTransform& button);
    void OnClicked_Rate(engine::RectTransform& button);
    void OnClicked_UnlockAllLevels(engine::RectTransform& button);
    void OnClicked_ResetProgress(engine::RectTransform& button);
    void OnClicked_Back(engine::RectTransform& button);

    void RefreshToggleButtonBackgroundImage();
    void OnFinishedFadeOut();

    void HandleBackPressed() override;
    BackNavigationType GetBackNavigationType() override { return BackNavigationType::AUTO_CONFIRM; }
    std::string GetName() override { return "Setting Controller"; }
    std::string GetConfirmMessage() override { return ""; }

    bool OnMessage(std::string_view name, const std::any& argument) override;

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void PlayFadeOut();
    void AfterSwitch(const engine::Ref<engine::Toggle>& toggle, bool value);
    void AskThenSave(const std::string& question, void (*change)());
};
