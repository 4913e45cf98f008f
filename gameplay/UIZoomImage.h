// A two-finger pinch that grows its own object's scale, kept between its first scale and
// maxZoom times that. No scene uses it; the pictures zoom through their scroll views.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventData.h"

class UIZoomImage : public engine::Component, public engine::IScrollHandler {
  public:
    engine::Vector3 initialScale;
    float zoomSpeed = 0.1f;
    float maxZoom = 10;

    void OnScroll(engine::PointerEventData& data) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    bool _isPinching = false;
    float _startPinchDist = 0;
    float _startPinchZoom = 0;
    float _currentZoom = 1;
};

// Each axis of `scale` kept between the same axis of `low` and of `high`.
engine::Vector3 ClampPerAxis(engine::Vector3 scale, engine::Vector3 low, engine::Vector3 high);
