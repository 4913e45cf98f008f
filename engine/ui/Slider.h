// A horizontal slider: a value between min and max, set by pressing or dragging along the
// slider's rectangle, shown by a fill rectangle whose right anchor follows the value.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
  public:
    Slider() = default;
    Slider(const Slider& other)
        : Selectable(other),
          wholeNumbers(other.wholeNumbers),
          min_(other.min_),
          max_(other.max_),
          value_(other.value_) {}
    SW_CLONEABLE(Slider)

    void SetRange(float min, float max);
    float value() const { return value_; }
    // Kept between min and max (and rounded with wholeNumbers); raises onValueChanged on change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    // Stretched from the left edge of its parent to the value's fraction.
    void SetFillRect(RectTransform* fill);

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

  private:
    float Clean(float value) const;
    void SetFromPointer(const PointerEventData& data);
    void ShowFill();

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    Ref<RectTransform> fill_;
};

}  // namespace engine
