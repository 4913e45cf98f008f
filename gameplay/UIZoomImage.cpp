/*
 * Follows a two-finger pinch on the object's own rectangle and writes the resulting scale back
 * within limits. The limits come from the scale taken in Awake, so that has to happen before the
 * first Update.
 */
#include "gameplay/UIZoomImage.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

engine::Vector3 ClampPerAxis(engine::Vector3 scale, engine::Vector3 low, engine::Vector3 high) {
    auto clamp = [](float value, float a, float b) {
        // std::clamp needs its lower bound first. A mirrored axis with scale -1 and maxZoom 10 has
        // the bounds -1 and -10, which are swapped here.
        return std::clamp(value, std::min(a, b), std::max(a, b));
    };
    return {clamp(scale.x, low.x, high.x), clamp(scale.y, low.y, high.y), clamp(scale.z, low.z, high.z)};
}

// The interface demands this method; scrolling has no effect on the scale.
void UIZoomImage::OnScroll(engine::PointerEventData& /*data*/) {}

void UIZoomImage::Update() {
    const engine::Input* input = engine::Input::Current();
    const engine::Camera* camera = engine::Camera::Main();
    const auto* rect = gameObject().GetComponent<engine::RectTransform>();
    // Any number of touches other than two ends the pinch, and the next one measures its start
    // distance afresh.
    if (!input || !camera || !rect || input->touchCount() != 2) {
        _isPinching = false;
        return;
    }
    engine::Vector2 a, b;
    camera->ScreenPointToLocalPointInRectangle(*rect, input->GetTouch(0).position, a);
    camera->ScreenPointToLocalPointInRectangle(*rect, input->GetTouch(1).position, b);
    const float distance = (a - b).Length();
    if (!_isPinching) {
        _isPinching = true;
        _startPinchDist = distance;
        _startPinchZoom = _currentZoom;
    }
    // Two fingers on one point give distance 0, which cannot be divided by.
    if (_startPinchDist <= 0) return;
    const float zoom = distance / _startPinchDist * _startPinchZoom;
    engine::Log::Info("Current zoom: " + std::to_string(zoom));
    const engine::Vector3 scale = transform().localScale() + engine::Vector3{zoom, zoom, zoom};
    transform().SetLocalScale(ClampPerAxis(scale, initialScale, initialScale * maxZoom));
}

void UIZoomImage::Awake() { initialScale = transform().localScale(); }
