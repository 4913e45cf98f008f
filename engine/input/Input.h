// Pointer, touch, wheel and key state of the current frame. Events (from SDL or, headless, from
// the InputInjector) are queued and take effect together at the start of the next frame, so a
// "went down this frame" flag holds for exactly one frame.
//
// Screen points are in output pixels with the origin at the bottom-left corner, y up.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

enum class KeyCode { Back, T, H, R, F11, Backspace, Return, Left, Right, Delete };
enum class PointerButton { Left, Right, Middle };
enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int64_t fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// One step of a pointer in this frame, in arrival order, for the interface's event routing.
// The mouse is pointer -1; a finger is its touch's finger id.
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Move;
    int64_t pointerId = -1;
    PointerButton button = PointerButton::Left;
    Vector2 position;
};

constexpr int64_t kMousePointerId = -1;

class Input {
  public:
    Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input();
    // The input of the running game: the one its owner made current, none once it is cleared.
    static Input* Current();
    // Its owner makes an input current and clears it (none) before the input ends; an input that
    // ends while current clears it itself.
    static void SetCurrent(Input* input);

    // Queued until the next NewFrame.
    void QueueMouseButton(PointerButton button, bool down, Vector2 position);
    void QueueMouseMove(Vector2 position);
    void QueueTouch(int64_t fingerId, TouchPhase phase, Vector2 position);
    void QueueWheel(float delta);
    void QueueKey(KeyCode key, bool down);
    void QueueText(std::string text);
    // Translates an SDL event; `pixelsPerPoint` scales window points to output pixels.
    void QueueSdlEvent(const SDL_Event& event, float pixelsPerPoint, Vector2 outputSize);

    // Starts a frame: clears last frame's flags, then applies the queued events in order.
    void NewFrame();
    // The rest of this frame reads as no presses, releases, touches, keys, wheel or text: an overlay
    // that took the pointer (after the interface routed this frame's events to it) keeps them from
    // the game underneath. What is held stays held, and the touches are back at the next frame.
    void Swallow();
    // Whether the last NewFrame applied anything (an idle frame has no input).
    bool hadEvents() const { return hadEvents_; }

    bool GetMouseButtonDown(PointerButton button) const { return mouseDown_[Index(button)]; }
    Vector2 mousePosition() const { return mousePosition_; }
    float mouseScrollDelta() const { return wheel_; }

    int touchCount() const { return swallowed_ ? 0 : static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_[static_cast<size_t>(index)]; }

    // The first touch or, without touches, the left mouse button.
    bool primaryDown() const;
    bool primaryUp() const;
    bool primaryHeld() const;
    Vector2 primaryPosition() const;

    bool GetKeyDown(KeyCode key) const { return keysDown_[Index(key)]; }
    bool GetKey(KeyCode key) const { return keysHeld_[Index(key)]; }
    const std::string& textInput() const { return text_; }
    const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }

  private:
    struct MouseButtonEvent {
        PointerButton button;
        bool down;
        Vector2 position;
    };
    struct MouseMoveEvent {
        Vector2 position;
    };
    struct TouchEvent {
        int64_t fingerId;
        TouchPhase phase;
        Vector2 position;
    };
    struct WheelEvent {
        float delta;
    };
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    struct TextEvent {
        std::string text;
    };
    using Queued =
        std::variant<MouseButtonEvent, MouseMoveEvent, TouchEvent, WheelEvent, KeyEvent, TextEvent>;

    template <class E>
    static size_t Index(E e) {
        return static_cast<size_t>(e);
    }
    void Apply(const MouseButtonEvent& e);
    void Apply(const MouseMoveEvent& e);
    void Apply(const TouchEvent& e);
    void Apply(const WheelEvent& e);
    void Apply(const KeyEvent& e);
    void Apply(const TextEvent& e);
    Touch* FindTouch(int64_t fingerId);

    static constexpr size_t kButtons = 3;
    static constexpr size_t kKeys = 10;
    std::vector<Queued> queue_;
    bool hadEvents_ = false;
    bool swallowed_ = false;
    bool mouseDown_[kButtons] = {};
    bool mouseUp_[kButtons] = {};
    bool mouseHeld_[kButtons] = {};
    Vector2 mousePosition_;
    float wheel_ = 0;
    std::vector<Touch> touches_;
    bool firstTouchBegan_ = false;
    bool firstTouchEnded_ = false;
    bool keysDown_[kKeys] = {};
    bool keysHeld_[kKeys] = {};
    std::string text_;
    std::vector<PointerEvent> pointerEvents_;
};

}  // namespace engine
