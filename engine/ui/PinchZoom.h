// Zoom for a scroll view: a two-finger pinch or the mouse wheel over the view, or ZoomIn/ZoomOut
// from code. It zooms by scaling the scroll view's content about a point (the content's pivot is
// moved there first without moving the picture), and reaches a target zoom gradually.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventData.h"

namespace engine {

class RectTransform;
class ScrollRect;

class PinchZoom : public Component, public IScrollHandler {
  public:
    PinchZoom() = default;
    PinchZoom(const PinchZoom& other)
        : Component(other),
          minZoom(other.minZoom),
          maxZoom(other.maxZoom),
          wheelSensitivity(other.wheelSensitivity),
          wheelSmoothing(other.wheelSmoothing) {}
    SW_CLONEABLE(PinchZoom)

    float minZoom = 1;
    float maxZoom = 4;
    // Each wheel notch multiplies the zoom by 1 + wheelSensitivity.
    float wheelSensitivity = 0.25f;
    float wheelSmoothing = 0.1f;

    float currentZoom() const { return current_; }
    float targetZoom() const { return target_; }
    bool pinching() const { return pinching_; }

    // Target zoom := current zoom +/- increment, kept between min and max, about `position` given as
    // fractions of the screen's width and height. `smoothing` is the time constant in seconds of
    // the approach (larger is slower); 0 applies it at once.
    void ZoomIn(Vector2 position, float increment, float smoothing);
    void ZoomOut(Vector2 position, float increment, float smoothing);
    // Takes over another control's zoom state without touching the content: for a view whose
    // content is kept in step with that control's content by other code (mirrored views).
    void Follow(const PinchZoom& leader) {
        current_ = leader.current_;
        target_ = leader.current_;
    }

    void OnScroll(PointerEventData& data) override;

  protected:
    void Update() override;

  private:
    ScrollRect* scroll() const;
    RectTransform* content() const;
    void ZoomTo(float target, Vector2 screenPoint, float smoothing);
    void MovePivotTo(Vector2 screenPoint);
    void UpdatePinch();
    void Apply();

    float current_ = 1;
    float target_ = 1;
    float smoothing_ = 0;
    bool pinching_ = false;
    float startDistance_ = 0;
    float startZoom_ = 1;
};

// Moves the rectangle's pivot without moving it on screen.
void SetPivotKeepingPlace(RectTransform& rect, Vector2 pivot);

}  // namespace engine
