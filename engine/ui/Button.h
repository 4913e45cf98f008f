// A button: raises its click event on a left click while interactable, tinted while pressed.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Button() = default;
    // Listeners stay with the original: a copy starts without any.
    Button(const Button& other) : Selectable(other) {}
    SW_CLONEABLE(Button)

    // Add(listener) / Remove(id) / Clear() removes every listener.
    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
