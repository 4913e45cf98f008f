/*
 * Raises the click event for left clicks on an interactable button; others are dropped silently.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    onClick.Raise();
}

}  // namespace engine
