// What the rating prompt's dialogs share: a text widget set to a tag's text in the current
// language, and the active switch that changes an object only when its state differs.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace RateDialogTexts {

void SetTagText(const engine::Ref<engine::Text>& text, std::string_view tag);
void SetActive(engine::GameObject* object, bool isActive);
engine::GameObject* ObjectOf(const engine::Ref<engine::Text>& text);

}  // namespace RateDialogTexts
