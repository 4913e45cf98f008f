// Routes the frame's pointer input to the interface: each event goes to the topmost raycast
// target under the pointer and bubbles up to the first ancestor that handles it. A move beyond the
// drag threshold turns a press into a drag (no click then); a drag goes to the nearest ancestor
// that takes drags, such as a scroll view.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"

namespace engine {

class Camera;
class Engine;
class GameObject;
class Input;

class EventSystem {
  public:
    EventSystem(Engine& engine, Camera& camera) : engine_(engine), camera_(camera) {}

    // Pixels a press must move before it becomes a drag.
    float dragThreshold = 10;

    void Process(const Input& input);
    // The topmost raycast target under the screen point; none over empty space.
    GameObject* Raycast(Vector2 screen) const;

  private:
    struct PointerState {
        PointerEventData data;
        Ref<GameObject> pressRaycast;
        Ref<GameObject> press;
        Ref<GameObject> click;
        Ref<GameObject> drag;
        bool eligibleForClick = true;
    };

    // Mouse buttons and fingers are told apart by the flag; a mouse button's id is its button.
    using PointerKey = std::pair<bool, int64_t>;
    void Down(PointerKey key, const PointerEvent& event);
    void Move(PointerState& state, Vector2 position);
    void Up(PointerKey key, const PointerEvent& event);
    void Scroll(const Input& input);
    void Select(GameObject* object);
    PointerEventData& Refresh(PointerState& state);

    Engine& engine_;
    Camera& camera_;
    std::map<PointerKey, PointerState> pointers_;
    Ref<GameObject> selected_;
};

}  // namespace engine
