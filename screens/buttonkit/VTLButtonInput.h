// The per-button claim on the one-button lock, carried by every guarded button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

class VTLButtonInput : public engine::Component {
  public:
    VTLButtonInput() = default;
    // A copy takes the button of its own object when it becomes active.
    VTLButtonInput(const VTLButtonInput& other) : Component(other) {}
    SW_CLONEABLE(VTLButtonInput)

    // Claims the lock for this button; true means this button holds it now.
    bool AllowClick();
    // Releases the lock when this button holds it.
    void Reset();

    // The result of the last claim; false after every tap of the button. Nothing reads it.
    bool allowClickValue() const { return allowClick; }

    // Set in the scene, or taken from the own object when this component becomes active.
    engine::Ref<engine::Button> button;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool allowClick = true;
    engine::HandlerId clickListener = 0;
};
