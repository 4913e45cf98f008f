/*
 * Turns the frame's pointer events into handler calls on interface objects. A press raycasts for
 * the topmost target, looks up from it for the objects that take the press, click and drag, and
 * keeps them in a state per held pointer; moves and the release then work from that state,
 * wherever the pointer is by then. Objects are held through refs, since handlers run between the
 * steps and may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

// The cast goes sideways from the component to an interface it may also implement, so any
// component type can be a handler.
template <class Handler>
bool Handles(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
    }
    return false;
}

// The object itself or its nearest ancestor with an enabled component of that handler type.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent()) {
        if (o->activeInHierarchy() && !o->destroyed() && Handles<Handler>(*o)) return o;
    }
    return nullptr;
}

// Calls every enabled handler on the object, over a snapshot (a handler may add components).
template <class Handler, class Call>
void Execute(GameObject* object, Call&& call) {
    if (!object) return;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : object->components()) {
        if (dynamic_cast<Handler*>(c.get())) handlers.push_back(RefTo(c.get()));
    }
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.get();
        // Checked again just before the call, because an earlier handler in the list may have
        // disabled or destroyed this one.
        if (c && c->isActiveAndEnabled()) call(*dynamic_cast<Handler*>(c));
    }
}

Ref<GameObject> RefOf(GameObject* o) { return o ? o->ref() : Ref<GameObject>(); }

// All mouse buttons share one pointer id, so the mouse is keyed by button and other pointers by
// id. The flag keeps the two apart where a button's number equals a pointer's id.
std::pair<bool, int64_t> KeyOf(const PointerEvent& event) {
    bool mouse = event.pointerId == kMousePointerId;
    return {mouse, mouse ? static_cast<int64_t>(event.button) : event.pointerId};
}

// Visits a parent before its children and siblings in order, each accepted target overwriting
// `hit`. The last one written is the topmost, so the walk must not stop at the first match.
void RaycastInto(GameObject& object, const Affine2D& parentWorld, Vector2 world, bool insideMasks,
                 GameObject*& hit) {
    if (!object.activeInHierarchy() || object.destroyed()) return;
    Affine2D toWorld = parentWorld * LocalTransformOf(object);
    auto* rect = object.GetComponent<RectTransform>();
    bool inside = false;
    if (rect) inside = rect->rect().Contains(toWorld.Inverse().Apply(world));
    if (insideMasks && inside) {
        for (const Graphic* g : object.GetComponents<Graphic>()) {
            if (g->AcceptsRaycasts()) {
                hit = &object;
                break;
            }
        }
    }
    auto* mask = object.GetComponent<RectMask>();
    // An enabled mask cuts off its children where the point is outside its own rect. Without one,
    // children that reach beyond their parent can still be hit.
    bool childrenInside = insideMasks && (!mask || !mask->enabled() || inside);
    for (const auto& child : object.children()) RaycastInto(*child, toWorld, world, childrenInside, hit);
}

}  // namespace

GameObject* EventSystem::Raycast(Vector2 screen) const {
    Vector2 world = camera_.ScreenToWorldPoint(Vector3(screen)).XY();
    GameObject* hit = nullptr;
    // All canvases write to the same `hit`, so a later canvas in the list wins over an earlier
    // one.
    for (Canvas* canvas : FindCanvases(engine_))
        RaycastInto(canvas->gameObject(), Affine2D{}, world, true, hit);
    return hit;
}

// Copies the refs into the event's raw pointers again before each handler call, so that a handler
// doesn't receive an object destroyed by the one before it.
PointerEventData& EventSystem::Refresh(PointerState& state) {
    PointerEventData& d = state.data;
    d.pointerPressRaycast = state.pressRaycast.get();
    d.pointerPress = state.press.get();
    d.pointerDrag = state.drag.get();
    d.camera = &camera_;
    return d;
}

void EventSystem::Process(const Input& input) {
    for (const PointerEvent& event : input.pointerEvents()) {
        switch (event.type) {
            case PointerEvent::Type::Down:
                Down(KeyOf(event), event);
                break;
            case PointerEvent::Type::Up:
                Up(KeyOf(event), event);
                break;
            case PointerEvent::Type::Move:
                // The mouse moves every held button with it.
                for (auto& [key, state] : pointers_) {
                    bool mouse = event.pointerId == kMousePointerId;
                    // A mouse move matches every mouse key, whichever button it holds, while
                    // another pointer's move matches only its own id.
                    if (key.first == mouse && (mouse || key.second == event.pointerId))
                        Move(state, event.position);
                }
                break;
        }
    }
    Scroll(input);
}

void EventSystem::Down(PointerKey key, const PointerEvent& event) {
    // A second press with no release between them ends the first one, so its handlers still hear
    // the release and the new press starts from a fresh state.
    if (pointers_.count(key)) Up(key, event);
    PointerState& state = pointers_[key];
    PointerEventData& d = state.data;
    d.pointerId = event.pointerId;
    d.button = event.button;
    d.position = d.pressPosition = event.position;
    GameObject* hit = Raycast(event.position);
    d.pointerCurrentRaycast = hit;
    state.pressRaycast = RefOf(hit);
    // A press where nothing takes selection passes null, which clears the current selection.
    Select(FindHandler<ISelectHandler>(hit));

    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    GameObject* click = FindHandler<IPointerClickHandler>(hit);
    // The press goes to the nearest down handler, or to the click handler when there is none. The
    // click target is kept separately, so a child that takes the press doesn't stop its parent
    // from being clicked.
    state.press = RefOf(down ? down : click);
    state.click = RefOf(click);
    // The drag target may be a farther ancestor than the press target, such as a scroll view
    // around a button.
    state.drag = RefOf(FindHandler<IDragHandler>(hit));
    Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(Refresh(state)); });
    Execute<IInitializePotentialDragHandler>(state.drag.get(), [&](IInitializePotentialDragHandler& h) {
        h.OnInitializePotentialDrag(Refresh(state));
    });
}

void EventSystem::Move(PointerState& state, Vector2 position) {
    PointerEventData& d = state.data;
    if (position == d.position) return;
    d.delta = position - d.position;
    d.position = position;
    d.pointerCurrentRaycast = nullptr;
    // Distance is measured from the press point, so many small moves add up to a drag. Crossing
    // the threshold rules out the click even when nothing takes the drag, and moving back doesn't
    // restore it.
    if (!d.dragging && (position - d.pressPosition).Length() >= dragThreshold) {
        state.eligibleForClick = false;
        if (state.drag) {
            d.dragging = true;
            Execute<IBeginDragHandler>(state.drag.get(),
                                       [&](IBeginDragHandler& h) { h.OnBeginDrag(Refresh(state)); });
        }
    }
    // The move that begins the drag is also delivered as its first drag step.
    if (d.dragging)
        Execute<IDragHandler>(state.drag.get(), [&](IDragHandler& h) { h.OnDrag(Refresh(state)); });
}

void EventSystem::Up(PointerKey key, const PointerEvent& event) {
    auto it = pointers_.find(key);
    if (it == pointers_.end()) return;
    PointerState& state = it->second;
    // The release may lie away from the last move, so the remaining distance is handled first; it
    // can still start a drag and rule out the click.
    Move(state, event.position);
    PointerEventData& d = state.data;
    GameObject* hit = Raycast(event.position);
    d.pointerCurrentRaycast = hit;
    Execute<IPointerUpHandler>(state.press.get(),
                               [&](IPointerUpHandler& h) { h.OnPointerUp(Refresh(state)); });
    GameObject* click = state.click.get();
    // Compares click handlers rather than raw hits: pressing a button's label and releasing on its
    // icon still clicks the button.
    if (state.eligibleForClick && click && FindHandler<IPointerClickHandler>(hit) == click) {
        Execute<IPointerClickHandler>(click,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(Refresh(state)); });
    }
    if (d.dragging)
        Execute<IEndDragHandler>(state.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(Refresh(state)); });
    // The state stays in the map until the last handler has run, because the handlers receive its
    // data by reference.
    pointers_.erase(key);
}

void EventSystem::Scroll(const Input& input) {
    if (input.mouseScrollDelta() == 0) return;
    // The wheel gets a temporary state with no press or drag, so scrolling leaves held pointers as
    // they are.
    PointerState state;
    state.data.position = input.mousePosition();
    state.data.scrollDelta = input.mouseScrollDelta();
    GameObject* hit = Raycast(state.data.position);
    state.data.pointerCurrentRaycast = hit;
    Execute<IScrollHandler>(FindHandler<IScrollHandler>(hit),
                            [&](IScrollHandler& h) { h.OnScroll(Refresh(state)); });
}

void EventSystem::Select(GameObject* object) {
    GameObject* previous = selected_.get();
    if (previous == object) return;
    // The selection changes before either callback runs, and the old object hears first. Pressing
    // the selected object again has already returned above, with no callbacks.
    selected_ = RefOf(object);
    Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

}  // namespace engine
