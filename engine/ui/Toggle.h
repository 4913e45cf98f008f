// An on/off switch: a click flips isOn and raises the value-changed event; the "on" graphic shows
// while on, the optional "off" graphic while off.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Toggle() = default;
    Toggle(const Toggle& other) : Selectable(other), isOn_(other.isOn_) {}
    SW_CLONEABLE(Toggle)

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Event<bool> onValueChanged;

    void SetGraphics(Graphic* on, Graphic* off);

    void OnPointerClick(PointerEventData& data) override;

  protected:
    void OnEnable() override;

  private:
    void ShowGraphics();

    bool isOn_ = true;
    Ref<Graphic> onGraphic_;
    Ref<Graphic> offGraphic_;
};

}  // namespace engine
