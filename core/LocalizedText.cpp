/*
 * Writes the text of txtTag into the text widget found in Awake, once shortly after enabling and
 * again whenever the language event is raised while the component is enabled.
 */
#include "core/LocalizedText.h"

#include <algorithm>
#include <cctype>

#include "core/LocalizationExtention.h"
#include "core/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {

// An empty text counts as blank too, since all_of holds for no characters.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void LocalizedText::Awake() { thisText = engine::RefTo(gameObject().GetComponent<engine::Text>()); }

void LocalizedText::OnEnable() {
    // The subscription is filed under this, so that OnDisable can remove it; the lambda must not
    // outlive the component.
    LocalizationManager::OnLanguageChangedEvent.Add(
        [this](const std::string& code) { OnLanguageChangedEvent(code); }, this);
    Invoke("SetLocalizedText", FIRST_SET_DELAY);
}

void LocalizedText::OnDisable() { LocalizationManager::OnLanguageChangedEvent.RemoveAll(this); }

void LocalizedText::OnLanguageChangedEvent(const std::string&) { SetLocalizedText(); }

void LocalizedText::SetLocalizedText() {
    if (IsBlank(txtTag) || !thisText) return;
    LocalizationExtention::SetLocalizedTextForTag(*thisText, txtTag);
}

bool LocalizedText::OnMessage(std::string_view name, const std::any& argument) {
    if (name != "SetLocalizedText") return Component::OnMessage(name, argument);
    SetLocalizedText();
    return true;
}
