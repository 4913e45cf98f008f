// Static helpers that put localised texts into text widgets (name spelled so).
#pragma once

#include <string>
#include <vector>

#include "core/SpecialTagReplacer.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class LocalizationExtention {
  public:
    // The widget shows the tag's text (empty when the tag has none).
    static void SetLocalizedTextForTag(engine::Text& txt, const std::string& tag);
    static void SetLocalizedTextForTag(engine::GameObject& txt, const std::string& tag);
    // The same with every placeholder replaced, in list order, each replacement working on the
    // result of the one before.
    static void SetLocalizedTextForTag(engine::Text& txt, const std::string& tag,
                                       const std::vector<SpecialTagReplacer>& specialTagsToReplace);
    static void SetLocalizedTextForTag(engine::GameObject& txt, const std::string& tag,
                                       const std::vector<SpecialTagReplacer>& specialTagsToReplace);
    // Gives the widget's LocalizedText the tag and shows its text; nothing without one.
    static void SetTag(engine::Text& txt, const std::string& localizedTag);
    static void SetTag(engine::GameObject& txt, const std::string& localizedTag);
    static void SetText(engine::Text& txt, const std::string& thisText);

    // Every occurrence of each special tag replaced (plain, case-sensitive).
    static std::string ReplaceSpecialTags(std::string text, const std::vector<SpecialTagReplacer>& replacers);
};
