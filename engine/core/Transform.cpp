/*
 * Builds 2D affine maps from an object's local position, z rotation and scale, and composes them
 * up the parent chain. World values are worked out on demand by recursing through the owners'
 * parents; nothing is cached, so a change to a parent shows in its children at the next read. The
 * setters share one compare-and-store step that tells the engine about real changes.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Affine2D Affine2D::Compose(Vector2 translation, float rotationDegrees, Vector2 scale) {
    float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    // (a, b) is where the local x axis lands and (c, d) the local y axis. With 90 degrees and
    // scale (2, 1), (a, b) is about (0, 2): x points up at double length.
    return {cosine * scale.x, sine * scale.x, -sine * scale.y,
            cosine * scale.y, translation.x,  translation.y};
}

Affine2D Affine2D::Inverse() const {
    float det = a * d - b * c;
    // A zero scale on either axis makes det 0. The all-zero map then sends every point to the
    // origin instead of dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// Applies i first, then o, so a parent's map stands on the left of its child's.
Affine2D operator*(const Affine2D& o, const Affine2D& i) {
    return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
            o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
}

void Transform::Changed(Vector3& field, Vector3 value) {
    // Storing an equal value is no change, so setting the same position every frame causes no
    // redraw.
    if (field == value) return;
    field = value;
    owner_.engine().MarkChanged();
}

void Transform::SetLocalPosition(Vector3 value) { Changed(localPosition_, value); }
void Transform::SetLocalEulerAngles(Vector3 value) { Changed(localEulerAngles_, value); }
void Transform::SetLocalScale(Vector3 value) { Changed(localScale_, value); }

Affine2D Transform::Local() const {
    return Affine2D::Compose(localPosition_.XY(), localEulerAngles_.z, {localScale_.x, localScale_.y});
}

Affine2D Transform::LocalToWorld() const {
    const GameObject* parent = owner_.parent();
    return parent ? parent->transform().LocalToWorld() * Local() : Local();
}

Vector3 Transform::position() const {
    Vector2 p = LocalToWorld().Apply({0, 0});
    const GameObject* parent = owner_.parent();
    // The 2D map carries no z. It is summed up the chain, untouched by any parent's scale or
    // rotation.
    float z = localPosition_.z + (parent ? parent->transform().position().z : 0.0f);
    return {p.x, p.y, z};
}

void Transform::SetPosition(Vector3 world) {
    const GameObject* parent = owner_.parent();
    if (!parent) {
        SetLocalPosition(world);
        return;
    }
    Vector2 local = parent->transform().InverseTransformPoint(world.XY());
    SetLocalPosition({local.x, local.y, world.z - parent->transform().position().z});
}

Vector2 Transform::lossyScale() const {
    const GameObject* parent = owner_.parent();
    Vector2 own{localScale_.x, localScale_.y};
    if (!parent) return own;
    Vector2 up = parent->transform().lossyScale();
    return {own.x * up.x, own.y * up.y};
}

float Transform::worldRotationZ() const {
    const GameObject* parent = owner_.parent();
    // Angles are added without wrapping: 270 under a parent at 180 gives 450.
    return localEulerAngles_.z + (parent ? parent->transform().worldRotationZ() : 0.0f);
}

}  // namespace engine
