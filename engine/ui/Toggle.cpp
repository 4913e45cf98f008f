/*
 * Flips a flag on a left click and shows it by enabling one of two graphics. SetIsOn raises
 * onValueChanged once the graphics have switched; setting the present value again does nothing.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Raise(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowGraphics();
}

void Toggle::SetGraphics(Graphic* on, Graphic* off) {
    onGraphic_ = RefTo(on);
    offGraphic_ = RefTo(off);
    ShowGraphics();
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Brings both graphics in line with isOn_ without raising the event.
    ShowGraphics();
}

void Toggle::ShowGraphics() {
    if (Graphic* on = onGraphic_.get()) on->SetEnabled(isOn_);
    if (Graphic* off = offGraphic_.get()) off->SetEnabled(!isOn_);
}

}  // namespace engine
