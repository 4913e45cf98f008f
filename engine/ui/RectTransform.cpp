/*
 * Turns anchors, pivot and size delta into a rectangle, and keeps the object's position in the
 * core transform alone. The anchored position is derived on each read as localPosition minus
 * AnchorReference, which depends on the parent's rectangle and on this object's anchors and pivot.
 * Any change to those would therefore silently alter anchored positions, so the setters go through
 * Reshape, which records them for the subtree, makes the change and writes them back. Sizes are
 * worked out by walking up the parents on each call.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// Lives only for one Reshape call; the pointers are not owned.
struct Placement {
    RectTransform* rect;
    Vector3 anchored;
};

// Pre-order, so a parent is placed again before its children are.
void CollectPlacements(RectTransform& rect, std::vector<Placement>& out) {
    out.push_back({&rect, rect.anchoredPosition3D()});
    for (const auto& child : rect.gameObject().children()) {
        // The walk stops at a child without a rectangle. parentRect looks only at the direct
        // parent, so nothing below such a child depends on this one.
        if (auto* childRect = child->GetComponent<RectTransform>()) CollectPlacements(*childRect, out);
    }
}

}  // namespace

// Positions must be collected before the change, because afterwards the old ones can no longer be
// derived. For example, a child anchored to the right edge of a 100 wide parent with a centred
// pivot, at anchored x 0, has local x 50; widening the parent to 200 moves it to 100. The whole
// subtree is visited, which is why the setters return early on equal values.
template <class Change>
void RectTransform::Reshape(Change&& change) {
    std::vector<Placement> placements;
    CollectPlacements(*this, placements);
    change();
    MarkChanged();
    for (const Placement& p : placements) p.rect->SetAnchoredPosition3D(p.anchored);
}

void RectTransform::SetAnchorMin(Vector2 value) { SetAnchors(value, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 value) { SetAnchors(anchorMin_, value); }

// Sets both anchors in one pass, so the subtree is walked once and no mixed state of old and new
// anchors is placed.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    Reshape([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 value) {
    if (value == pivot_) return;
    Reshape([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (value == sizeDelta_) return;
    Reshape([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::anchoredPosition() const {
    return transform().localPosition().XY() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Vector2 local = AnchorReference() + value;
    // The depth is carried over, since anchors work only in x and y.
    transform().SetLocalPosition({local.x, local.y, transform().localPosition().z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    Vector2 local = AnchorReference() + value.XY();
    transform().SetLocalPosition({local.x, local.y, value.z});
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Scale(sizeDelta_, Vector2{1, 1} - pivot_);
}

// Moves the lower-left corner and leaves the upper-right one in place. With size delta 100, pivot
// 0.5 and anchored 0, the offsets are -50 and 50; setting -30 gives size delta 80 and anchored 10,
// so the upper offset is still 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 shift = value - offsetMin();
    Vector2 anchored = anchoredPosition() + Scale(shift, Vector2{1, 1} - pivot_);
    SetSizeDelta(sizeDelta_ - shift);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 shift = value - offsetMax();
    Vector2 anchored = anchoredPosition() + Scale(shift, pivot_);
    SetSizeDelta(sizeDelta_ + shift);
    SetAnchoredPosition(anchored);
}

// Without a parent rectangle the size is zero, so anchors add nothing and the size equals the size
// delta.
Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->size() : Vector2{};
}

// A 300 wide parent with anchors 0 to 1 and size delta -20 gives 280.
Vector2 RectTransform::size() const { return Scale(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_; }

// Stores a difference, not a fixed size: stretched anchors follow a later change of the parent's
// size.
void RectTransform::SetSize(Vector2 value) {
    SetSizeDelta(value - Scale(ParentSize(), anchorMax_ - anchorMin_));
}

// The origin is the pivot, so width 100 with pivot x 0.25 runs from -25 to 75.
Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect RectTransform::rectInParentSpace() const {
    Rect own = rect();
    Vector2 at = transform().localPosition().XY();
    return {own.x + at.x, own.y + at.y, own.width, own.height};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return {};
    Rect area = parent->rect();
    // Stretched anchors name a point between them, chosen by the pivot: anchors 0 and 1 with pivot
    // 0.5 give the parent's centre. This is why a new pivot also moves the reference.
    Vector2 fraction = Lerp(anchorMin_, anchorMax_, pivot_);
    return {area.x + area.width * fraction.x, area.y + area.height * fraction.y};
}

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    Affine2D toWorld = transform().LocalToWorld();
    return {toWorld.Apply({r.x, r.y}), toWorld.Apply({r.x, r.yMax()}), toWorld.Apply({r.xMax(), r.yMax()}),
            toWorld.Apply({r.xMax(), r.y})};
}

Vector2 RectTransform::LocalToWorld(Vector2 local) const { return transform().TransformPoint(local); }
Vector2 RectTransform::WorldToLocal(Vector2 world) const { return transform().InverseTransformPoint(world); }

}  // namespace engine
