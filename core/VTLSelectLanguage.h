// The language screen of the "Home" scene: one entry per offered language, the current one marked;
// a tap switches the game's language at once while the panel stays open, and the back button or
// the back key closes it with its "FadeOut" animation.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ButtonPress.h"
#include "core/INavigationStack.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

class VTLLanguageButton;

class VTLSelectLanguage : public engine::Component, public INavigationStack {
  public:
    static constexpr const char* FADE_OUT_STATE = "FadeOut";

    // Scene data: the entries in search order, the back button's guarded press, and the sender of
    // the screen's analytics texts (the game system's analytics manager, which lives above the core).
    std::vector<engine::Ref<VTLLanguageButton>> languageButtons;
    ButtonPress buttonPress;
    std::function<void(const std::string&)> logScreen;

    void UncheckAllLanguages();
    // Marks the first entry whose code equals `code` exactly; none when no entry does.
    void SelectLanguageByCode(const std::string& code);
    // Marks the entry of the localisation manager's current code.
    void SelectLanguage();

    void OnClicked_Button(const std::string& code);
    void OnClicked_Back(engine::RectTransform& button);
    void OnFinishedFadeOut();

    void HandleBackPressed() override;
    BackNavigationType GetBackNavigationType() override { return BackNavigationType::AUTO_CONFIRM; }
    std::string GetName() override { return "Select Language"; }
    std::string GetConfirmMessage() override { return ""; }

    bool OnMessage(std::string_view name, const std::any& argument) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void PlayFadeOut();
};
