/*
 * Turns queued events into the input state of one frame. The Queue functions only append; NewFrame
 * clears the one-frame state, takes the queue over and runs the matching Apply for each event in
 * arrival order. Held buttons, held keys and live touches carry over between frames, while down
 * and up flags, wheel, text and pointer events start afresh. Swallow, called after NewFrame,
 * blanks what is left of the frame. The primary getters merge the first touch and the left mouse
 * button into one pointer.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <iterator>

#include <SDL2/SDL.h>

namespace engine {
namespace {

Input* currentInput = nullptr;

struct KeyPair {
    SDL_Keycode sdl;
    KeyCode key;
};

// Escape is the desktop's back key; both Enter keys confirm.
constexpr KeyPair kKeys[] = {
    {SDLK_ESCAPE, KeyCode::Back},
    {SDLK_AC_BACK, KeyCode::Back},
    {SDLK_t, KeyCode::T},
    {SDLK_h, KeyCode::H},
    {SDLK_r, KeyCode::R},
    {SDLK_F11, KeyCode::F11},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return},
    {SDLK_LEFT, KeyCode::Left},
    {SDLK_RIGHT, KeyCode::Right},
    {SDLK_DELETE, KeyCode::Delete},
};

bool KeyFromSdl(SDL_Keycode code, KeyCode& key) {
    // Several SDL codes may map to one key, so the table is searched by SDL code. A code that is
    // not listed leaves `key` unset, and the caller must not read it.
    const auto* found = std::find_if(std::begin(kKeys), std::end(kKeys),
                                     [code](const KeyPair& pair) { return pair.sdl == code; });
    if (found == std::end(kKeys)) return false;
    key = found->key;
    return true;
}

bool ButtonFromSdl(Uint8 button, PointerButton& out) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            out = PointerButton::Left;
            return true;
        case SDL_BUTTON_RIGHT:
            out = PointerButton::Right;
            return true;
        case SDL_BUTTON_MIDDLE:
            out = PointerButton::Middle;
            return true;
        default:
            return false;
    }
}

}  // namespace

Input::Input() = default;

Input::~Input() {
    // Another input may have become current in the meantime; that one must stay.
    if (currentInput == this) currentInput = nullptr;
}

Input* Input::Current() { return currentInput; }

void Input::SetCurrent(Input* input) { currentInput = input; }

void Input::QueueMouseButton(PointerButton button, bool down, Vector2 position) {
    queue_.emplace_back(MouseButtonEvent{button, down, position});
}
void Input::QueueMouseMove(Vector2 position) { queue_.emplace_back(MouseMoveEvent{position}); }
void Input::QueueTouch(int64_t fingerId, TouchPhase phase, Vector2 position) {
    queue_.emplace_back(TouchEvent{fingerId, phase, position});
}
void Input::QueueWheel(float delta) { queue_.emplace_back(WheelEvent{delta}); }
void Input::QueueKey(KeyCode key, bool down) { queue_.emplace_back(KeyEvent{key, down}); }
void Input::QueueText(std::string text) { queue_.emplace_back(TextEvent{std::move(text)}); }

void Input::QueueSdlEvent(const SDL_Event& event, float pixelsPerPoint, Vector2 outputSize) {
    // SDL's window y runs down from the top, so it is flipped after scaling. With pixelsPerPoint 2
    // and an output 600 high, window point (10, 50) becomes (20, 500).
    auto fromWindow = [&](int x, int y) {
        return Vector2{x * pixelsPerPoint, outputSize.y - y * pixelsPerPoint};
    };
    // SDL gives finger positions as fractions of the window, so they scale by the output size and
    // not by pixelsPerPoint. On an 800 by 600 output, (0.5, 0.25) becomes (400, 450).
    auto fromFinger = [&](float x, float y) {
        return Vector2{x * outputSize.x, outputSize.y - y * outputSize.y};
    };
    PointerButton button;
    KeyCode key;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's copies of them as mouse clicks are dropped.
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            // The mouse's back button is the back key, as on a browser.
            if (event.button.button == SDL_BUTTON_X1) {
                QueueKey(KeyCode::Back, event.type == SDL_MOUSEBUTTONDOWN);
                return;
            }
            if (!ButtonFromSdl(event.button.button, button)) return;
            QueueMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN,
                             fromWindow(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            QueueMouseMove(fromWindow(event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEWHEEL:
            QueueWheel(event.wheel.preciseY);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
            QueueTouch(static_cast<int64_t>(event.tfinger.fingerId), phase,
                       fromFinger(event.tfinger.x, event.tfinger.y));
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeated key events are dropped, so a key kept down queues a single press.
            if (event.key.repeat == 0 && KeyFromSdl(event.key.keysym.sym, key))
                QueueKey(key, event.type == SDL_KEYDOWN);
            return;
        case SDL_TEXTINPUT:
            QueueText(event.text.text);
            return;
        default:
            return;
    }
}

void Input::NewFrame() {
    // An ended touch stays listed through the frame it ended in, so that readers can see its Ended
    // phase. Once it is erased, the next oldest finger moves to the front and becomes the primary
    // touch.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        // A touch that gets no event this frame keeps this phase and a zero delta.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::fill(std::begin(mouseDown_), std::end(mouseDown_), false);
    std::fill(std::begin(mouseUp_), std::end(mouseUp_), false);
    std::fill(std::begin(keysDown_), std::end(keysDown_), false);
    firstTouchBegan_ = firstTouchEnded_ = false;
    wheel_ = 0;
    text_.clear();
    pointerEvents_.clear();
    swallowed_ = false;

    std::vector<Queued> queued;
    // Swapping empties queue_ before anything is applied, so each event takes effect in one frame
    // only.
    queued.swap(queue_);
    hadEvents_ = !queued.empty();
    for (const Queued& event : queued) std::visit([this](const auto& e) { Apply(e); }, event);
}

// touches_ itself is kept, because later events must still find their finger; touchCount hides it
// through swallowed_ until NewFrame resets that flag.
void Input::Swallow() {
    swallowed_ = true;
    std::fill(std::begin(mouseDown_), std::end(mouseDown_), false);
    std::fill(std::begin(mouseUp_), std::end(mouseUp_), false);
    std::fill(std::begin(keysDown_), std::end(keysDown_), false);
    firstTouchBegan_ = firstTouchEnded_ = false;
    wheel_ = 0;
    text_.clear();
}

void Input::Apply(const MouseButtonEvent& e) {
    size_t i = Index(e.button);
    mousePosition_ = e.position;
    if (e.down) {
        mouseDown_[i] = true;
        mouseHeld_[i] = true;
    } else {
        // A release with no press on record raises no flag and no pointer event, though its
        // position has been taken. A press and release in the same frame set both mouseDown_ and
        // mouseUp_ and leave mouseHeld_ false, so a quick click is not lost.
        if (!mouseHeld_[i]) return;
        mouseUp_[i] = true;
        mouseHeld_[i] = false;
    }
    pointerEvents_.push_back(
        {e.down ? PointerEvent::Type::Down : PointerEvent::Type::Up, kMousePointerId, e.button, e.position});
}

void Input::Apply(const MouseMoveEvent& e) {
    // A move to the point where the mouse already is adds no event. Button events update
    // mousePosition_ too, so a move that repeats a click's position is dropped as well.
    if (e.position == mousePosition_) return;
    mousePosition_ = e.position;
    pointerEvents_.push_back({PointerEvent::Type::Move, kMousePointerId, PointerButton::Left, e.position});
}

Touch* Input::FindTouch(int64_t fingerId) {
    for (Touch& t : touches_) {
        // Ended touches are passed over because a finger id can come back within the frame: up and
        // then down again gives a second entry beside the ended one.
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended) return &t;
    }
    return nullptr;
}

void Input::Apply(const TouchEvent& e) {
    Touch* touch = FindTouch(e.fingerId);
    if (e.phase == TouchPhase::Began) {
        // A second Began for a finger that is already down is ignored.
        if (touch) return;
        touches_.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
        // Touches that ended this frame still count here, so the flag is raised only if the list
        // was empty before.
        if (touches_.size() == 1) firstTouchBegan_ = true;
        pointerEvents_.push_back({PointerEvent::Type::Down, e.fingerId, PointerButton::Left, e.position});
        return;
    }
    if (!touch) return;
    // Deltas add up over the frame: moves of 3 and then 4 pixels leave a delta of 7.
    touch->deltaPosition = touch->deltaPosition + (e.position - touch->position);
    touch->position = e.position;
    if (e.phase == TouchPhase::Ended) {
        // Touches are listed in the order they began, so the front one is the primary touch.
        if (touch == &touches_.front()) firstTouchEnded_ = true;
        touch->phase = TouchPhase::Ended;
        pointerEvents_.push_back({PointerEvent::Type::Up, e.fingerId, PointerButton::Left, e.position});
    } else {
        // A finger that lands and moves in one frame stays Began, so its start is not hidden; its
        // position and delta still follow the move.
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
        pointerEvents_.push_back({PointerEvent::Type::Move, e.fingerId, PointerButton::Left, e.position});
    }
}

void Input::Apply(const WheelEvent& e) { wheel_ += e.delta; }

void Input::Apply(const KeyEvent& e) {
    size_t i = Index(e.key);
    if (e.down) {
        // Only a change from up to down counts as a press. If the key also goes up in this frame,
        // keysDown_ stays true while keysHeld_ ends false.
        if (!keysHeld_[i]) keysDown_[i] = true;
        keysHeld_[i] = true;
    } else {
        keysHeld_[i] = false;
    }
}

void Input::Apply(const TextEvent& e) { text_ += e.text; }

bool Input::primaryDown() const { return firstTouchBegan_ || mouseDown_[Index(PointerButton::Left)]; }
bool Input::primaryUp() const { return firstTouchEnded_ || mouseUp_[Index(PointerButton::Left)]; }
bool Input::primaryHeld() const {
    // While a touch is listed, the mouse is not consulted, even if the touch ended this frame and
    // so reads as not held.
    if (!touches_.empty()) return touches_.front().phase != TouchPhase::Ended;
    return mouseHeld_[Index(PointerButton::Left)];
}
Vector2 Input::primaryPosition() const {
    // A touch that ended this frame is still at the front, so primaryPosition gives the lift point
    // in the frame where primaryUp is true.
    return touches_.empty() ? mousePosition_ : touches_.front().position;
}

}  // namespace engine
