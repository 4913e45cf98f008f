// Keeps its object's text widget in the current language: the tag's text shortly after the
// component becomes active, and again at every language change.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class LocalizedText : public engine::Component {
  public:
    LocalizedText() = default;
    LocalizedText(const LocalizedText& other) : Component(other), txtTag(other.txtTag) {}
    SW_CLONEABLE(LocalizedText)

    // Seconds of game time between becoming active and showing the localised text.
    static constexpr float FIRST_SET_DELAY = 0.01f;

    std::string txtTag;

    // Shows the tag's text; a tag that is empty or only white space leaves the widget alone.
    void SetLocalizedText();
    void OnLanguageChangedEvent(const std::string& langCode);

    bool OnMessage(std::string_view name, const std::any& argument) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Ref<engine::Text> thisText;
};
