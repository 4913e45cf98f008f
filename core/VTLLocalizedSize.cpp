/*
 * Keeps a rectangle's size in step with the current language while the component is enabled.
 */
#include "core/VTLLocalizedSize.h"

#include "core/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void VTLLocalizedSize::OnEnable() {
    LocalizationManager::OnLanguageChangedEvent.Add(
        [this](const std::string& code) { OnLanguageChangedEvent(code); }, this);
    Refresh();
}

void VTLLocalizedSize::OnDisable() { LocalizationManager::OnLanguageChangedEvent.RemoveAll(this); }

// The code passed in is ignored: Refresh reads currentLangCode, so that field must already hold
// the new language when the event is raised.
void VTLLocalizedSize::OnLanguageChangedEvent(const std::string&) { Refresh(); }

void VTLLocalizedSize::Refresh() {
    if (codeAndSizes.empty()) return;
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const std::string& current = LocalizationManager::Instance()->currentLangCode;
    for (const CodeAndSize& entry : codeAndSizes) {
        if (entry.code == current) {
            rect->SetSize(entry.size);
            // The first matching entry wins; a later duplicate of the same code has no effect.
            return;
        }
    }
}
