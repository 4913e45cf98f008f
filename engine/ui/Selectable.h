// The base of pressable widgets: interactable or not, and the tint of the target graphic that
// shows the state (normal, pressed, disabled).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"

namespace engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    Selectable() = default;
    Selectable(const Selectable& other)
        : Component(other),
          pressedTint(other.pressedTint),
          disabledTint(other.disabledTint),
          interactable_(other.interactable_) {}

    void SetInteractable(bool value);
    // Own flag and every canvas group above; also off while the object is inactive.
    bool IsInteractable() const;

    // The graphic that shows the state; the graphic on the widget's own object when unset.
    void SetTargetGraphic(Graphic* graphic);
    Graphic* targetGraphic() const;

    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

  protected:
    void OnEnable() override { ShowState(); }
    void OnDisable() override;
    void ShowState();

  private:
    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> targetGraphic_;
};

}  // namespace engine
