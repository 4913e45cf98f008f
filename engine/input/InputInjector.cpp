/*
 * Builds gestures out of single queue calls on an Input. Presses, releases and wheel turns queue a
 * mouse move first, so the pointer is in place before the button or wheel acts. A pinch is two
 * touches whose fixed finger ids tie its begin, move and end calls together.
 */
#include "engine/input/InputInjector.h"

namespace engine {
namespace {

constexpr int64_t kPinchFirst = 100;
constexpr int64_t kPinchSecond = 101;

Vector2 Finger(Vector2 center, float distance, float side) {
    // `side` is -1 for the left finger and 1 for the right: center x 200 and distance 80 give 160
    // and 240.
    return {center.x + side * distance / 2, center.y};
}

}  // namespace

void InputInjector::Press(Vector2 screen, PointerButton button) {
    input_.QueueMouseMove(screen);
    input_.QueueMouseButton(button, true, screen);
}

void InputInjector::Move(Vector2 screen) { input_.QueueMouseMove(screen); }

void InputInjector::Release(Vector2 screen, PointerButton button) {
    input_.QueueMouseMove(screen);
    input_.QueueMouseButton(button, false, screen);
}

void InputInjector::PinchBegin(Vector2 center, float distance) {
    TouchDown(kPinchFirst, Finger(center, distance, -1));
    TouchDown(kPinchSecond, Finger(center, distance, 1));
}

void InputInjector::PinchMove(Vector2 center, float distance) {
    TouchMove(kPinchFirst, Finger(center, distance, -1));
    TouchMove(kPinchSecond, Finger(center, distance, 1));
}

void InputInjector::PinchEnd(Vector2 center, float distance) {
    TouchUp(kPinchFirst, Finger(center, distance, -1));
    TouchUp(kPinchSecond, Finger(center, distance, 1));
}

void InputInjector::Wheel(float delta, Vector2 screen) {
    input_.QueueMouseMove(screen);
    input_.QueueWheel(delta);
}

void InputInjector::KeyPress(KeyCode key) {
    // Down must be queued before up: the reverse order would leave the key held.
    input_.QueueKey(key, true);
    input_.QueueKey(key, false);
}

}  // namespace engine
