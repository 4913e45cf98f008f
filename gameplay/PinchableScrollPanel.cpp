/*
 * Keeps a wanted zoom, changed by pinch and wheel, and lets the content's scale follow it frame by
 * frame. Both inputs also move the content's pivot under the fingers or pointer, because scaling
 * goes about the pivot.
 */
#include "gameplay/PinchableScrollPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/PinchZoom.h"
#include "engine/ui/RectTransform.h"

void PinchableScrollPanel::Update() {
    // Input comes before ScrollRect::Update, so that panBlocked already holds this frame's answer
    // when the base class runs.
    UpdatePinch();
    UpdateWheel();
    panBlocked = _isPinching || blockPan;
    ScrollRect::Update();
    engine::RectTransform* target = content();
    if (!target) return;
    const float scale = target->transform().localScale().x;
    if (std::abs(scale - _currentZoom) > 0.001f) {
        // The step is a share of what is left: from scale 1 towards 2 at speed 1 and a 0.02 s
        // frame, the scale becomes 1.02. The clamp stops a long frame from overshooting.
        const float t = std::clamp(_zoomLerpSpeed * engine().time().deltaTime, 0.0f, 1.0f);
        const float zoom = scale + (_currentZoom - scale) * t;
        target->transform().SetLocalScale({zoom, zoom, 1});
    }
}

void PinchableScrollPanel::UpdatePinch() {
    const engine::Input* input = engine::Input::Current();
    engine::RectTransform* target = content();
    const engine::Camera* camera = engine::Camera::Main();
    if (!input || !target || !camera) return;
    if (input->touchCount() == 0) {
        // Panning stays blocked until the last finger lifts, so the finger left over from a pinch
        // does not drag the content.
        blockPan = false;
        _isPinching = false;
        return;
    }
    if (input->touchCount() != 2) {
        _isPinching = false;
        return;
    }
    const engine::Vector2 a = input->GetTouch(0).position, b = input->GetTouch(1).position;
    engine::Vector2 localA, localB;
    camera->ScreenPointToLocalPointInRectangle(*target, a, localA);
    camera->ScreenPointToLocalPointInRectangle(*target, b, localB);
    // Local distances shrink as the content grows; multiplying by the scale cancels that, so the
    // easing itself does not change the measured distance.
    const float distance = (localA - localB).Length() * target->transform().localScale().x;
    if (!_isPinching) {
        _isPinching = true;
        _startPinchDist = distance;
        _startPinchZoom = _currentZoom;
        _startPinchScreenPosition = (a + b) * 0.5f;
        _startPinchCenterPosition = (localA + localB) * 0.5f;
        MovePivotTo(_startPinchScreenPosition);
        blockPan = true;
        return;
    }
    // Fingers 300 apart at the start and 450 now, from zoom 2, give 450 / 300 * 2 = 3. A start
    // distance of 0 is skipped, as it would divide by zero.
    if (_startPinchDist > 0)
        _currentZoom = std::clamp(distance / _startPinchDist * _startPinchZoom, _minZoom, _maxZoom);
}

void PinchableScrollPanel::UpdateWheel() {
    const engine::Input* input = engine::Input::Current();
    if (!input || input->mouseScrollDelta() == 0) return;
    _currentZoom = std::clamp(_currentZoom * (1 + input->mouseScrollDelta() * _mouseWheelSensitivity),
                              _minZoom, _maxZoom);
    MovePivotTo(input->mousePosition());
}

void PinchableScrollPanel::MovePivotTo(engine::Vector2 screen) {
    engine::RectTransform* target = content();
    const engine::Camera* camera = engine::Camera::Main();
    engine::Vector2 local;
    if (!target || !camera || !camera->ScreenPointToLocalPointInRectangle(*target, screen, local)) return;
    const engine::Rect r = target->rect();
    if (r.width <= 0 || r.height <= 0) return;
    // Turns the local point into a share of the rectangle: with r.x -200, width 800 and local.x
    // 200 the pivot is 400 / 800 = 0.5.
    engine::SetPivotKeepingPlace(*target, {(local.x - r.x) / r.width, (local.y - r.y) / r.height});
}
