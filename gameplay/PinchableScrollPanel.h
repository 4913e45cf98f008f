// A scroll view that zooms its content itself: a two-finger pinch about the fingers' centre, the
// mouse wheel about the pointer, the content's scale easing towards the zoom. No scene uses it; the
// pictures use the engine's zoom control on plain scroll views.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/ScrollRect.h"

class PinchableScrollPanel : public engine::ScrollRect {
  public:
    PinchableScrollPanel() = default;
    PinchableScrollPanel(const PinchableScrollPanel& other) = default;
    SW_CLONEABLE(PinchableScrollPanel)

    float _minZoom = 0.1f;
    float _maxZoom = 10;
    float _zoomLerpSpeed = 1;
    float _currentZoom = 1;
    bool _isPinching = false;
    float _startPinchDist = 0;
    float _startPinchZoom = 1;
    engine::Vector2 _startPinchCenterPosition;
    engine::Vector2 _startPinchScreenPosition;
    float _mouseWheelSensitivity = 1;
    bool blockPan = false;

  protected:
    void Update() override;

  private:
    void UpdatePinch();
    void UpdateWheel();
    void MovePivotTo(engine::Vector2 screen);
};
