// A two-finger pinch that grows or shrinks another object by how far the fingers moved, kept
// between its first scale and maxZoom times that. No scene uses it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class ZoomInZoomOut : public engine::Component {
  public:
    engine::Camera* mainCamera = nullptr;
    float touchesPrevPosDifference = 0;
    float touchesCurPosDifference = 0;
    float zoomModifier = 0;
    engine::Vector2 firstTouchPrevPos;
    engine::Vector2 secondTouchPrevPos;
    float zoomModifierSpeed = 0.1f;
    engine::Vector3 initialScale;
    float zoomSpeed = 0.1f;
    float maxZoom = 10;
    engine::Ref<engine::GameObject> imageToZoom;
    bool isPinch = false;

  protected:
    void Awake() override;
    // The engine's one camera stands for the camera of this object.
    void Start() override;
    void Update() override;
};
