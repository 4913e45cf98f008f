/*
 * Helpers that skip a missing widget or object, so dialogs can pass their references without
 * testing them.
 */
#include "online/RateDialogTexts.h"

#include "core/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace RateDialogTexts {

void SetTagText(const engine::Ref<engine::Text>& text, std::string_view tag) {
    // A tag without a text clears the widget, so no old words stay behind.
    if (text) text->SetText(LocalizationManager::Instance()->GetLocalizedTextForTag(tag).value_or(""));
}

void SetActive(engine::GameObject* object, bool isActive) {
    if (object && object->activeSelf() != isActive) object->SetActive(isActive);
}

engine::GameObject* ObjectOf(const engine::Ref<engine::Text>& text) {
    // The null result for a missing widget is one that SetActive accepts.
    return text ? &text->gameObject() : nullptr;
}

}  // namespace RateDialogTexts
