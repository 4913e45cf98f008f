/*
 * Compares the distance between two touches before and after their last move, and grows or shrinks
 * imageToZoom accordingly, with the result clamped on each axis. Any touch count other than two
 * skips the frame.
 */
#include "gameplay/ZoomInZoomOut.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "gameplay/UIZoomImage.h"

void ZoomInZoomOut::Start() { mainCamera = engine::Camera::Main(); }

void ZoomInZoomOut::Update() {
    const engine::Input* input = engine::Input::Current();
    if (!input || input->touchCount() != 2) {
        isPinch = false;
        return;
    }
    const engine::Touch& first = input->GetTouch(0);
    const engine::Touch& second = input->GetTouch(1);
    firstTouchPrevPos = first.position - first.deltaPosition;
    secondTouchPrevPos = second.position - second.deltaPosition;
    touchesPrevPosDifference = (firstTouchPrevPos - secondTouchPrevPos).Length();
    touchesCurPosDifference = (first.position - second.position).Length();
    // Finger moves of (3,0) and (-2,0) differ by 5, so at speed 0.1 each axis changes by 0.5.
    zoomModifier = (first.deltaPosition - second.deltaPosition).Length() * zoomModifierSpeed;
    engine::Log::Info("Zoom modifier: " + std::to_string(zoomModifier));
    if (!imageToZoom) return;
    const engine::Vector3 step{zoomModifier, zoomModifier, zoomModifier};
    engine::Vector3 scale = imageToZoom->transform().localScale();
    // Equal distances leave the scale alone, as when both fingers slide in parallel or circle each
    // other.
    if (touchesPrevPosDifference > touchesCurPosDifference) scale = scale - step;
    if (touchesPrevPosDifference < touchesCurPosDifference) scale = scale + step;
    imageToZoom->transform().SetLocalScale(ClampPerAxis(scale, initialScale, initialScale * maxZoom));
}

void ZoomInZoomOut::Awake() { initialScale = transform().localScale(); }
