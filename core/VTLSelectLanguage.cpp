/*
 * Marks the current language among the buttons each time the screen is enabled and puts the screen
 * on the navigation stack. A tap moves the mark and passes the code to LocalizationManager.
 * Closing has two routes that meet in PlayFadeOut: the back button, which pops the stack itself,
 * and the back key, where the stack has already popped the entry before it calls
 * HandleBackPressed. The object is switched off when the "OnFinishedFadeOut" message arrives.
 */
#include "core/VTLSelectLanguage.h"

#include <algorithm>
#include <cctype>

#include "core/LocalizationManager.h"
#include "core/VTLLanguageButton.h"
#include "core/VTLNavigationStack.h"
#include "core/VTLSoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void VTLSelectLanguage::OnEnable() {
    // The old mark has to be cleared first, because SelectLanguageByCode sets one mark and clears
    // none.
    UncheckAllLanguages();
    SelectLanguage();
    if (VTLNavigationStack* stack = VTLNavigationStack::instance.get()) stack->Push(this);
    if (logScreen) logScreen("Arrived Switching language screen");
}

void VTLSelectLanguage::OnDisable() {
    if (logScreen) logScreen("Leave Switching language screen");
}

void VTLSelectLanguage::UncheckAllLanguages() {
    for (const auto& entry : languageButtons) {
        if (entry) entry->SetSelected(false);
    }
}

namespace {

// The device gives upper-case codes ("EN") and the entries carry lower-case ones: both name one
// language, and the table names are lower-cased the same way.
bool SameLanguage(const std::string& a, const std::string& b) {
    // Lengths count too, so "EN" matches "en" but not "en-us". The parameters are unsigned char
    // because std::tolower is undefined for negative character values.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void VTLSelectLanguage::SelectLanguageByCode(const std::string& code) {
    for (const auto& entry : languageButtons) {
        if (entry && SameLanguage(entry->GetLanguageCode(), code)) {
            entry->SetSelected(true);
            return;
        }
    }
}

void VTLSelectLanguage::SelectLanguage() {
    SelectLanguageByCode(LocalizationManager::Instance()->currentLangCode);
}

void VTLSelectLanguage::OnClicked_Button(const std::string& code) {
    if (VTLSoundManager* sound = VTLSoundManager::instance.get()) sound->PlaySoundClick();
    UncheckAllLanguages();
    SelectLanguageByCode(code);
    LocalizationManager::Instance()->SetLanguage(code);
}

void VTLSelectLanguage::OnClicked_Back(engine::RectTransform& button) {
    if (!buttonPress) {
        engine::Log::Error("The language screen's back button has no press set in the scene.");
        return;
    }
    // The Ref lets the callback notice a screen destroyed before it runs. It pops here because
    // this route bypasses the stack; a Pop in HandleBackPressed would remove the item below
    // instead.
    buttonPress(button, nullptr, [self = engine::RefTo(this)] {
        if (!self) return;
        self->PlayFadeOut();
        if (VTLNavigationStack* stack = VTLNavigationStack::instance.get()) stack->Pop();
    });
}

void VTLSelectLanguage::HandleBackPressed() { PlayFadeOut(); }

void VTLSelectLanguage::OnFinishedFadeOut() { gameObject().SetActive(false); }

bool VTLSelectLanguage::OnMessage(std::string_view name, const std::any& argument) {
    if (name == "OnFinishedFadeOut") {
        OnFinishedFadeOut();
        return true;
    }
    return Component::OnMessage(name, argument);
}

void VTLSelectLanguage::PlayFadeOut() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play(FADE_OUT_STATE);
}
