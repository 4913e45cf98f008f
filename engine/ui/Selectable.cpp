/*
 * Turns presses and the widget's own flag into a tint on one graphic. The setters and pointer
 * handlers change a field and then call ShowState, which looks at interactable_ first and pressed_
 * second.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    ShowState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic goes back to white first, or it would keep the pressed or disabled tint
    // after losing its role.
    if (Graphic* old = targetGraphic()) old->SetStateTint({1, 1, 1, 1});
    targetGraphic_ = RefTo(graphic);
    ShowState();
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* set = targetGraphic_.get()) return set;
    return gameObject().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    pressed_ = true;
    ShowState();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    // Does not ask IsInteractable, so a press is still cleared when the widget was switched off
    // before the release.
    if (data.button != PointerButton::Left) return;
    pressed_ = false;
    ShowState();
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (Graphic* g = targetGraphic()) g->SetStateTint({1, 1, 1, 1});
}

void Selectable::ShowState() {
    Graphic* g = targetGraphic();
    if (!g) return;
    if (!interactable_) {
        g->SetStateTint(disabledTint);
    } else {
        g->SetStateTint(pressed_ ? pressedTint : Color{1, 1, 1, 1});
    }
}

}  // namespace engine
