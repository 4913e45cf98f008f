/*
 * Maps a pointer's place along the slider's rectangle to a value, and the value to the fill's
 * right anchor. Presses and drags reach SetValue through SetFromPointer; it stores the cleaned
 * value, moves the fill and then raises the event, so listeners find the slider up to date.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetRange(float min, float max) {
    min_ = min;
    // A max below min is raised to min, since std::clamp needs ordered limits: SetRange(5, 2)
    // gives 5 to 5.
    max_ = std::max(min, max);
    SetValue(value_);
}

float Slider::Clean(float value) const {
    value = std::clamp(value, min_, max_);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    float clean = Clean(value);
    if (clean == value_) return;
    SetValueWithoutNotify(clean);
    onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clean(value);
    ShowFill();
}

// An empty range counts as 0 instead of dividing by zero.
float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = RefTo(fill);
    ShowFill();
}

void Slider::ShowFill() {
    RectTransform* fill = fill_.get();
    if (!fill) return;
    fill->SetAnchors({0, 0}, {normalizedValue(), 1});
    fill->SetSizeDelta({0, 0});
    fill->SetAnchoredPosition({0, 0});
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button == PointerButton::Left && IsInteractable()) SetFromPointer(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left && IsInteractable()) SetFromPointer(data);
}

void Slider::SetFromPointer(const PointerEventData& data) {
    const RectTransform* rect = gameObject().GetComponent<RectTransform>();
    Camera* camera = data.camera ? data.camera : Camera::Main();
    Vector2 local;
    if (!rect || !camera || !camera->ScreenPointToLocalPointInRectangle(*rect, data.position, local)) return;
    Rect r = rect->rect();
    if (r.width <= 0) return;
    // With a range of 10 to 20, r.x = -50, width 200 and local.x = 0, the fraction is 50 / 200 =
    // 0.25 and the value 12.5.
    SetValue(min_ + (max_ - min_) * std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f));
}

}  // namespace engine
