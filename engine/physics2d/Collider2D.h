// Shapes on scene objects that the point-overlap query finds: circles and boxes whose offset and
// sizes are in the object's local units, so they follow the object's world position, rotation and
// scale through its Transform. A collider counts only while it is enabled and its object is active.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D : public Component {
  public:
    // Centre of the shape in the object's local space.
    Vector2 offset;

    // Whether the world point lies inside the shape (the enabled flag is not considered here).
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
};

class CircleCollider2D : public Collider2D {
  public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D&) = default;
    SW_CLONEABLE(CircleCollider2D)

    // In local units; the world radius grows with the larger of the object's two world scales, so
    // the circle stays round under uneven scaling. A point on the rim is inside.
    float radius = 0.5f;

    bool OverlapPoint(Vector2 worldPoint) const override;
};

class BoxCollider2D : public Collider2D {
  public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D&) = default;
    SW_CLONEABLE(BoxCollider2D)

    // Width and height in local units, centred on the offset; it turns and stretches with the
    // object. The lower and left edges are inside, the upper and right ones outside.
    Vector2 size{1, 1};

    bool OverlapPoint(Vector2 worldPoint) const override;
};

}  // namespace engine
