// Layout rectangle of an interface object: anchors in the parent's rectangle, a pivot and a size.
// It places the object's core Transform (localPosition is the pivot's position in the parent's
// space), so colliders, tweens and hit tests all work on the one core transform.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform : public Component {
  public:
    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;
    SW_CLONEABLE(RectTransform)

    // Fractions of the parent's rectangle; min == max pins a point, min != max stretches.
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    // Fraction of the own rectangle around which it scales and rotates.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value);

    // The pivot's position relative to the anchors' reference point. Read from and written to
    // the core transform's localPosition.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);

    // Size minus the anchors' span of the parent.
    void SetSizeDelta(Vector2 value);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // The rectangle's own size, and a size delta that gives this size under the current anchors.
    Vector2 size() const;
    void SetSize(Vector2 value);
    // In the object's own local space (origin at the pivot).
    Rect rect() const;
    // In the parent's local space, ignoring the object's own scale and rotation.
    Rect rectInParentSpace() const;

    // The parent's layout rectangle, none at the top of an interface tree.
    RectTransform* parentRect() const;
    // World corners: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    Vector2 LocalToWorld(Vector2 local) const;
    Vector2 WorldToLocal(Vector2 world) const;

  private:
    // The point of the parent's local space that the anchors and pivot name.
    Vector2 AnchorReference() const;
    Vector2 ParentSize() const;
    // Runs a change of size, pivot or anchors while every descendant keeps its anchored position.
    template <class Change>
    void Reshape(Change&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
