// Pointer events as the interface delivers them, and the handler interfaces that widgets and game
// components implement to receive them.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

class Camera;
class GameObject;

struct PointerEventData {
    int64_t pointerId = kMousePointerId;
    PointerButton button = PointerButton::Left;
    // Screen points (output pixels, origin bottom-left).
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    float scrollDelta = 0;
    bool dragging = false;
    // The topmost raycast target under the pointer now and where the press landed.
    GameObject* pointerCurrentRaycast = nullptr;
    GameObject* pointerPressRaycast = nullptr;
    // The objects that took the press and the drag.
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    // The camera that converts the event's screen points.
    Camera* camera = nullptr;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
// A press and release on the same handler without a drag between them.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
// At the press, on the object that would take a drag (scroll views stop gliding here).
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
// Mouse wheel over the object.
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
// The pressed object becomes the selection; the previous one is told it lost it.
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
// Immediate-mode drawing: called once per drawn frame (see Gui).
struct IGuiHandler {
    virtual ~IGuiHandler() = default;
    virtual void OnGUI() = 0;
};

}  // namespace engine
