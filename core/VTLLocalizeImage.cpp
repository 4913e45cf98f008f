/*
 * Applies the current language's entry when enabled and again at each language change until
 * disabled.
 */
#include "core/VTLLocalizeImage.h"

#include "core/LocalizationManager.h"
#include "core/PackagedSprites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void VTLLocalizeImage::OnEnable() {
    // The second argument marks this component as the owner, which is how OnDisable finds the
    // handler; left in place, the handler could call a destroyed object.
    LocalizationManager::OnLanguageChangedEvent.Add(
        [this](const std::string& code) { OnLanguageChangedEvent(code); }, this);
    // Catches up with a language change made while the component was disabled and not subscribed.
    Refresh();
}

void VTLLocalizeImage::OnDisable() { LocalizationManager::OnLanguageChangedEvent.RemoveAll(this); }

void VTLLocalizeImage::OnLanguageChangedEvent(const std::string&) { Refresh(); }

void VTLLocalizeImage::Refresh() {
    if (codeAndImages.empty()) return;
    const std::string& current = LocalizationManager::Instance()->currentLangCode;
    for (const CodeAndImage& entry : codeAndImages) {
        if (entry.code != current) continue;
        // Image and rectangle are looked up separately, so an object without an image is still
        // resized.
        if (auto* image = gameObject().GetComponent<engine::Image>()) {
            image->SetSprite(PackagedSprites::Load(engine(), entry.imagePath));
        }
        if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) rect->SetSize(entry.size);
        return;
    }
}
