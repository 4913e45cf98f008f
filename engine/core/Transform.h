// Position, rotation and scale of a scene object relative to its parent, and the 2D world
// transform they compose to.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// 2D affine map: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Compose(Vector2 translation, float rotationDegrees, Vector2 scale);
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2D Inverse() const;
    friend Affine2D operator*(const Affine2D& outer, const Affine2D& inner);
};

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    // Each change marks the engine's interface changed, so that the next frame draws it.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value);
    // Euler angles in degrees; the 2D world transform uses z.
    const Vector3& localEulerAngles() const { return localEulerAngles_; }
    void SetLocalEulerAngles(Vector3 value);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value);

    Affine2D LocalToWorld() const;
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    // The world scale of the x and y axes: the product of the scales up the parent chain.
    Vector2 lossyScale() const;
    float worldRotationZ() const;

    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return WorldToLocal().Apply(world); }

  private:
    Affine2D Local() const;
    void Changed(Vector3& field, Vector3 value);

    GameObject& owner_;
    Vector3 localPosition_;
    Vector3 localEulerAngles_;
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
