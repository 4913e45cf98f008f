// Headless input for tests and tools: presses, moves, releases, touches, pinches, wheel turns and
// keys, at screen points or at canvas points. Each call queues events for the next frame.
//
// A canvas point is in canvas units from the canvas's lower-left corner.
#pragma once

#include <functional>
#include <string>

#include "engine/input/Input.h"

namespace engine {

class InputInjector {
  public:
    using PointMapper = std::function<Vector2(Vector2)>;
    explicit InputInjector(Input& input, PointMapper canvasToScreen = {})
        : input_(input), canvasToScreen_(std::move(canvasToScreen)) {}

    void Press(Vector2 screen, PointerButton button = PointerButton::Left);
    void Move(Vector2 screen);
    void Release(Vector2 screen, PointerButton button = PointerButton::Left);
    void PressCanvas(Vector2 canvas, PointerButton button = PointerButton::Left) {
        Press(ToScreen(canvas), button);
    }
    void MoveCanvas(Vector2 canvas) { Move(ToScreen(canvas)); }
    void ReleaseCanvas(Vector2 canvas, PointerButton button = PointerButton::Left) {
        Release(ToScreen(canvas), button);
    }

    void TouchDown(int64_t finger, Vector2 screen) { input_.QueueTouch(finger, TouchPhase::Began, screen); }
    void TouchMove(int64_t finger, Vector2 screen) { input_.QueueTouch(finger, TouchPhase::Moved, screen); }
    void TouchUp(int64_t finger, Vector2 screen) { input_.QueueTouch(finger, TouchPhase::Ended, screen); }
    // Two fingers on a horizontal line through `center`, `distance` pixels apart: put down, moved
    // (one call per frame) and lifted.
    void PinchBegin(Vector2 center, float distance);
    void PinchMove(Vector2 center, float distance);
    void PinchEnd(Vector2 center, float distance);

    // Mouse wheel notches (positive away from the user) with the pointer at `screen`.
    void Wheel(float delta, Vector2 screen);
    // The key goes down and up within one frame.
    void KeyPress(KeyCode key);
    void KeyDown(KeyCode key) { input_.QueueKey(key, true); }

    Vector2 ToScreen(Vector2 canvas) const { return canvasToScreen_ ? canvasToScreen_(canvas) : canvas; }

  private:
    Input& input_;
    PointMapper canvasToScreen_;
};

}  // namespace engine
