/*
 * Tests world points against shapes: the circle is measured in world space, while the box takes
 * the point into its own local space.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    Vector2 centre = transform().TransformPoint(offset);
    Vector2 scale = transform().lossyScale();
    // With radius 0.5 and scales 2 and -3 the world radius is 1.5; fabs keeps a mirrored object's
    // radius positive.
    float worldRadius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return (worldPoint - centre).Length() <= worldRadius;
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    Affine2D toWorld = transform().LocalToWorld();
    // A box squashed to nothing along an axis covers no point.
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
    // Undoing rotation and scale on the point lets a turned box be tested as an upright rectangle.
    Vector2 local = toWorld.Inverse().Apply(worldPoint);
    Rect box{offset.x - size.x / 2, offset.y - size.y / 2, size.x, size.y};
    return box.Contains(local);
}

}  // namespace engine
