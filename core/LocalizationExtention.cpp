/*
 * Puts localised text into UI text objects. The tag overloads look the text up and, if asked, fill
 * in its placeholders; the GameObject overloads find the Text component and pass it on. SetTag
 * instead changes the tag that a LocalizedText component keeps.
 */
#include "core/LocalizationExtention.h"

#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {

// An unknown tag gives an empty string, so the text is cleared rather than left showing its old
// content.
std::string TextOf(const std::string& tag) {
    return LocalizationManager::Instance()->GetLocalizedTextForTag(tag).value_or("");
}

}  // namespace

void LocalizationExtention::SetLocalizedTextForTag(engine::Text& txt, const std::string& tag) {
    txt.SetText(TextOf(tag));
}

void LocalizationExtention::SetLocalizedTextForTag(engine::GameObject& txt, const std::string& tag) {
    // An object without a Text component is left as it is.
    if (auto* text = txt.GetComponent<engine::Text>()) SetLocalizedTextForTag(*text, tag);
}

void LocalizationExtention::SetLocalizedTextForTag(
    engine::Text& txt, const std::string& tag, const std::vector<SpecialTagReplacer>& specialTagsToReplace) {
    txt.SetText(ReplaceSpecialTags(TextOf(tag), specialTagsToReplace));
}

void LocalizationExtention::SetLocalizedTextForTag(
    engine::GameObject& txt, const std::string& tag,
    const std::vector<SpecialTagReplacer>& specialTagsToReplace) {
    if (auto* text = txt.GetComponent<engine::Text>())
        SetLocalizedTextForTag(*text, tag, specialTagsToReplace);
}

// Stores the tag and refreshes the text at once. Without a LocalizedText component nothing
// happens.
void LocalizationExtention::SetTag(engine::Text& txt, const std::string& localizedTag) {
    auto* localized = txt.gameObject().GetComponent<LocalizedText>();
    if (!localized) return;
    localized->txtTag = localizedTag;
    localized->SetLocalizedText();
}

void LocalizationExtention::SetTag(engine::GameObject& txt, const std::string& localizedTag) {
    if (auto* text = txt.GetComponent<engine::Text>()) SetTag(*text, localizedTag);
}

void LocalizationExtention::SetText(engine::Text& txt, const std::string& thisText) { txt.SetText(thisText); }

// Replacers run in list order, each over the previous one's result, so a later one also replaces
// its placeholder inside values inserted earlier.
std::string LocalizationExtention::ReplaceSpecialTags(std::string text,
                                                      const std::vector<SpecialTagReplacer>& replacers) {
    for (const SpecialTagReplacer& replacer : replacers) {
        // An empty placeholder matches nowhere.
        if (replacer.specialTag.empty()) continue;
        // Built in one pass: "a#b#" with "#" replaced by "12" collects "a", "12", "b", "12" and
        // gives "a12b12".
        std::string replaced;
        size_t from = 0;
        for (size_t at = text.find(replacer.specialTag); at != std::string::npos;
             at = text.find(replacer.specialTag, from)) {
            replaced.append(text, from, at - from);
            replaced += replacer.replaceValue;
            // Continues behind the placeholder in the old text, so a value that contains its own
            // placeholder cannot cause an endless loop.
            from = at + replacer.specialTag.size();
        }
        // Adds the rest after the last match, or the whole text when there was none.
        replaced.append(text, from, std::string::npos);
        text = std::move(replaced);
    }
    return text;
}
