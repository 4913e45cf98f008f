// The pause panel over level play: the sound, music and vibration switches, the picture's source
// credit, resume, and the way to the level grid.
#pragma once

#include <string>

#include "core/INavigationStack.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
class Toggle;
}  // namespace engine
class VTLGameSetting;

class VTLGamePauseController : public engine::Component, public INavigationStack {
  public:
    // Scene data; each toggle has a child "Background" image shown while it is off.
    engine::Ref<engine::Toggle> buttonSound;
    engine::Ref<engine::Toggle> buttonMusic;
    engine::Ref<engine::Toggle> buttonVibration;
    engine::Ref<engine::Text> textImageSource;
    engine::Ref<VTLGameSetting> gameSetting;

    void OnSoundChangedValue(bool value);
    void OnMusicChangedValue(bool value);
    void OnVibrationChangedValue(bool value);
    void RefreshToggleButtonBackgroundImage();
    void Clicked_ToResume();
    void PrepareToResume();
    void Clicked_GotoLevelSelection(engine::RectTransform* button);

    void HandleBackPressed() override { PrepareToResume(); }
    BackNavigationType GetBackNavigationType() override { return BackNavigationType::AUTO_CONFIRM; }
    std::string GetName() override { return "Pause Controller"; }
    std::string GetConfirmMessage() override { return ""; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Switched(const engine::Ref<engine::Toggle>& toggle, bool value, void (VTLGameSetting::*store)(bool));
};
