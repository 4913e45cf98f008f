/*
 * Scales a scroll view's content between a current and a target zoom, about a point under the
 * fingers or the wheel. Wheel and code requests go through ZoomTo, which moves the pivot and sets
 * the target; Update then eases the current zoom towards it. A pinch writes both values directly
 * from the finger distance. Apply is the one place that puts the current zoom on the content, and
 * panBlocked tells the scroll view to hold still during a pinch.
 */
#include "engine/ui/PinchZoom.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// The easing only approaches its target, so a gap below this is closed outright; Update can then
// stop applying the scale.
constexpr float kSettled = 0.001f;

std::vector<const Touch*> LiveTouches(const Input& input) {
    std::vector<const Touch*> live;
    for (int i = 0; i < input.touchCount(); ++i) {
        // A finger lifted in this frame no longer counts, so the pinch ends at once.
        if (input.GetTouch(i).phase != TouchPhase::Ended) live.push_back(&input.GetTouch(i));
    }
    return live;
}

}  // namespace

// Changing the pivot shifts the rectangle, so a corner is measured before and after and the
// difference added back. Going through world space includes the rectangle's own scale: 100 wide at
// scale 2 with point anchors, pivot x from 0 to 0.5 moves the corner by -100, and the position
// gets +100.
void SetPivotKeepingPlace(RectTransform& rect, Vector2 pivot) {
    GameObject* parent = rect.gameObject().parent();
    auto corner = [&] {
        Rect r = rect.rect();
        Vector2 world = rect.LocalToWorld({r.x, r.y});
        return parent ? parent->transform().InverseTransformPoint(world) : world;
    };
    Vector2 before = corner();
    rect.SetPivot(pivot);
    Vector2 after = corner();
    rect.SetAnchoredPosition(rect.anchoredPosition() + (before - after));
}

ScrollRect* PinchZoom::scroll() const { return gameObject().GetComponent<ScrollRect>(); }

RectTransform* PinchZoom::content() const {
    ScrollRect* s = scroll();
    return s ? s->content() : nullptr;
}

void PinchZoom::ZoomIn(Vector2 position, float increment, float smoothing) {
    const Camera* camera = Camera::Main();
    Vector2 screen =
        camera ? Vector2{position.x * camera->pixelWidth(), position.y * camera->pixelHeight()} : position;
    // Counts from the current zoom, not the target: two calls with increment 1 in one frame,
    // starting at zoom 1 with smoothing, both aim at 2.
    ZoomTo(current_ + increment, screen, smoothing);
}

void PinchZoom::ZoomOut(Vector2 position, float increment, float smoothing) {
    ZoomIn(position, -increment, smoothing);
}

void PinchZoom::OnScroll(PointerEventData& data) {
    if (data.scrollDelta == 0 || pinching_) return;
    // Builds on the target, so quick notches add up even while easing: with sensitivity 0.25, 1
    // becomes 1.25 and then 1.5625.
    ZoomTo(target_ * (1 + data.scrollDelta * wheelSensitivity), data.position, wheelSmoothing);
}

void PinchZoom::ZoomTo(float target, Vector2 screenPoint, float smoothing) {
    MovePivotTo(screenPoint);
    // minZoom must not exceed maxZoom, or std::clamp has undefined behaviour.
    target_ = std::clamp(target, minZoom, maxZoom);
    smoothing_ = std::max(0.0f, smoothing);
    if (smoothing_ == 0) {
        current_ = target_;
        Apply();
    }
}

// When the point cannot be mapped or the content has no area, the pivot stays and the zoom goes on
// about the old one. A point outside the content is clamped to its nearest edge.
void PinchZoom::MovePivotTo(Vector2 screenPoint) {
    RectTransform* c = content();
    const Camera* camera = Camera::Main();
    Vector2 local;
    if (!c || !camera || !camera->ScreenPointToLocalPointInRectangle(*c, screenPoint, local)) return;
    Rect r = c->rect();
    if (r.width <= 0 || r.height <= 0) return;
    Vector2 pivot{std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f),
                  std::clamp((local.y - r.y) / r.height, 0.0f, 1.0f)};
    SetPivotKeepingPlace(*c, pivot);
}

void PinchZoom::Update() {
    UpdatePinch();
    if (current_ == target_) return;
    float dt = engine().time().unscaledDeltaTime;
    if (smoothing_ <= 0) {
        current_ = target_;
    } else {
        // Gives the same curve at any frame rate: a frame as long as the smoothing time closes
        // about 63% of the gap. Unscaled time keeps it running while the game is paused.
        current_ += (target_ - current_) * (1 - std::exp(-dt / smoothing_));
        if (std::abs(target_ - current_) < kSettled) current_ = target_;
    }
    Apply();
}

void PinchZoom::UpdatePinch() {
    const Input* input = Input::Current();
    ScrollRect* s = scroll();
    if (!input || !s) return;
    std::vector<const Touch*> touches = LiveTouches(*input);
    if (touches.size() < 2) {
        pinching_ = false;
        // Panning stays blocked until the last finger lifts; otherwise the one left after a pinch
        // would start dragging the content.
        if (touches.empty()) s->panBlocked = false;
        return;
    }
    Vector2 a = touches[0]->position, b = touches[1]->position;
    float distance = (a - b).Length();
    if (!pinching_) {
        const Camera* camera = Camera::Main();
        RectTransform* view = s->viewport();
        Vector2 center = (a + b) / 2;
        // A refused start is tried again next frame while two fingers are down. The distance check
        // also protects the division by startDistance_ below.
        if (distance <= 0 || !camera || !view || !camera->RectangleContainsScreenPoint(*view, center)) return;
        pinching_ = true;
        startDistance_ = distance;
        startZoom_ = current_;
        s->panBlocked = true;
        MovePivotTo(center);
        return;
    }
    // Measured from the start of the pinch, so errors do not build up: zoom 1.5 with fingers
    // moving from 100 to 200 apart gives 3. Setting both values leaves Update nothing to ease.
    current_ = target_ = std::clamp(startZoom_ * distance / startDistance_, minZoom, maxZoom);
    Apply();
}

void PinchZoom::Apply() {
    if (RectTransform* c = content()) c->transform().SetLocalScale({current_, current_, 1});
}

}  // namespace engine
