/*
 * Moves a content rectangle inside a viewport by dragging, gliding and springing back. A press
 * stops the glide, OnBeginDrag records where pointer and content were, and OnDrag places the
 * content from those two points. Update measures the drag's speed, carries it on after release,
 * pulls the content back to the edges as movementType asks, and ends in ReportChange, which raises
 * onValueChanged. Limits come from CalculateOffset, which compares ViewBounds with ContentBounds,
 * both in the viewport's local space.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Below this speed (units per second) a glide or spring-back has ended.
constexpr float kStopSpeed = 1;

// The writable form returns a reference, so callers can update x or y in place inside a loop over
// both axes.
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// A critically damped spring toward `target` that settles in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps a zero or negative time from breaking the division below.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for long frames, so the spring does not blow
    // up.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float step = (speed + omega * change) * dt;
    speed = (speed - omega * step) * decay;
    float result = target + (change + step) * decay;
    // True when the step reached or passed the target; landing on it with no speed prevents
    // swinging around the edge.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}

// How far content pulled `overStretch` past the edge shows: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    float magnitude = std::abs(overStretch);
    // Approaches viewSize without reaching it: a pull of 200 in a view of 200 shows about 71. The
    // sign follows the pull.
    return (1 - 1 / (magnitude * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

// Copies the settings only. The content reference, speed and drag state are not taken from the
// other object.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate) {}

void ScrollRect::SetContent(RectTransform* content) { content_ = RefTo(content); }
RectTransform* ScrollRect::content() const { return content_.get(); }

RectTransform* ScrollRect::viewport() const { return gameObject().GetComponent<RectTransform>(); }

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* view = viewport();
    if (!view) return {};
    Rect r = view->rect();
    return {{r.x, r.y}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* view = viewport();
    RectTransform* c = content();
    if (!view || !c) return {};
    Affine2D toView = view->transform().WorldToLocal();
    // All four corners are taken through world space, so the content's scale and rotation count;
    // the result is the upright box around them.
    auto corners = c->GetWorldCorners();
    Bounds b{toView.Apply(corners[0]), toView.Apply(corners[0])};
    for (const Vector2& world : corners) {
        Vector2 p = toView.Apply(world);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    Bounds view_ = ViewBounds();
    Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float missing = Axis(view_.size(), axis) - Axis(b.size(), axis);
        if (missing <= 0) continue;
        // Content smaller than the view is widened to the view's size, split by its pivot: 150 in
        // a view of 200 with pivot 0.25 grows 12.5 at the lower side and 37.5 at the upper. It
        // then has one resting place, and a pivot y of 1 holds it at the top.
        Axis(b.min, axis) -= missing * Axis(pivot, axis);
        Axis(b.max, axis) += missing * (1 - Axis(pivot, axis));
    }
    return b;
}

// Returns the correction that closes a gap at an edge once the content has moved by delta: a lower
// edge 10 inside the view gives -10. The padding in ContentBounds makes the content at least as
// large as the view, so both edges cannot show a gap at once. Locked axes and unrestricted
// movement give zero, and the tolerance ignores rounding noise.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        float min = Axis(content.min, axis) + Axis(delta, axis);
        float max = Axis(content.max, axis) + Axis(delta, axis);
        if (min > Axis(view.min, axis) + 0.001f) {
            Axis(offset, axis) = Axis(view.min, axis) - min;
        } else if (max < Axis(view.max, axis) - 0.001f) {
            Axis(offset, axis) = Axis(view.max, axis) - max;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    // A locked axis keeps its current value whatever the caller asks for.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    c->SetAnchoredPosition(position);
}

bool ScrollRect::PointerInViewport(const PointerEventData& data, Vector2& local) const {
    RectTransform* view = viewport();
    Camera* camera = data.camera ? data.camera : Camera::Main();
    return view && camera && camera->ScreenPointToLocalPointInRectangle(*view, data.position, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    // Catches a gliding view on press, before any drag has begun.
    if (data.button == PointerButton::Left) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !content()) return;
    // If the pointer cannot be mapped into the view, dragging_ stays false and the following
    // OnDrag calls do nothing.
    if (!PointerInViewport(data, pointerStartLocal_)) return;
    contentStartPosition_ = content()->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || data.button != PointerButton::Left || !content()) return;
    Vector2 local;
    if (!PointerInViewport(data, local)) return;
    if (panBlocked) {
        // Resume from here once the pinch lets go, without a jump.
        pointerStartLocal_ = local;
        contentStartPosition_ = content()->anchoredPosition();
        return;
    }
    // Works from the start of the drag, not the last event, so pulling past an edge and back
    // returns the content to where it was.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - content()->anchoredPosition());
    // This puts the content exactly at the edge; elastic movement then lets part of the pull show
    // again. In a view of 200, a pull 200 too far has offset -200, and subtracting RubberDelta's
    // -71 leaves it 71 past the edge.
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        Vector2 viewSize = ViewBounds().size();
        for (int axis = 0; axis < 2; ++axis) {
            if (Axis(offset, axis) != 0)
                Axis(position, axis) -= RubberDelta(Axis(offset, axis), Axis(viewSize, axis));
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    // The speed is kept, so Update can glide on from it.
    if (data.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::Update() {
    RectTransform* c = content();
    if (!c) return;
    // Unscaled time lets the view move while the game is paused.
    float dt = engine().time().unscaledDeltaTime;
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Axis(velocity_, axis);
            // The spring wins over inertia on an axis past its edge, but starts from the glide's
            // speed, so the motion has no break.
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
                float& p = Axis(position, axis);
                p = SmoothDamp(p, p + Axis(offset, axis), speed, elasticity, dt);
                if (std::abs(speed) < kStopSpeed) speed = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // 0.25 over half a second leaves half.
                speed *= std::pow(decelerationRate, dt);
                if (std::abs(speed) < kStopSpeed) speed = 0;
                Axis(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        // A glide may have carried the content past an edge in this step, so the new position is
        // corrected before it is written.
        if (movementType == MovementType::Clamped)
            position = position + CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // previousPosition_ still holds the position from the last Update here, so this must run
        // before ReportChange overwrites it.
        Vector2 moved = (c->anchoredPosition() - previousPosition_) / dt;
        // Smooths out uneven pointer movement: a frame of 0.02 seconds takes in 20% of the new
        // speed, and one of 0.1 or longer takes it whole.
        float blend = std::min(1.0f, dt * 10);
        velocity_ = velocity_ + (moved - velocity_) * blend;
    }
    ReportChange();
}

void ScrollRect::ReportChange() {
    RectTransform* c = content();
    if (!c) return;
    Bounds bounds = ContentBounds();
    Vector2 position = c->anchoredPosition();
    if (reported_ && bounds == previousContentBounds_ && position == previousPosition_) return;
    // The first call only records a starting state, so listeners are not told of a change that did
    // not happen.
    bool first = !reported_;
    reported_ = true;
    previousContentBounds_ = bounds;
    previousPosition_ = position;
    // Raised after the new state is stored, so if a listener moves the content, the next Update
    // reports that as a further change.
    if (!first) onValueChanged.Raise(normalizedPosition());
}

// The hidden part before the view's lower edge as a share of all that is hidden: view 0 to 100 and
// content -50 to 250 give 50 / 200 = 0.25. Content that fits gives 0, and content pulled past an
// edge can fall outside 0 to 1.
Vector2 ScrollRect::normalizedPosition() const {
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = Axis(content.size(), axis) - Axis(view.size(), axis);
        Axis(result, axis) =
            hidden > 0.001f ? (Axis(view.min, axis) - Axis(content.min, axis)) / hidden : 0.0f;
    }
    return result;
}

// Reverses normalizedPosition: 0.25 with 200 hidden puts the content's lower edge 50 below the
// view's. The value is not clamped, and the position is written directly, so horizontal and
// vertical do not lock it. Listeners hear of it from the next Update.
void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* c = content();
    if (!c) return;
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    float hidden = Axis(content.size(), axis) - Axis(view.size(), axis);
    float wantedMin = Axis(view.min, axis) - value * hidden;
    Vector2 position = c->anchoredPosition();
    float shift = wantedMin - Axis(content.min, axis);
    // Already in place: the position and any running glide are left alone.
    if (std::abs(shift) < 0.001f) return;
    Axis(position, axis) += shift;
    c->SetAnchoredPosition(position);
    velocity_ = {};
}

}  // namespace engine
