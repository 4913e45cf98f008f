// Extension operations on scene objects, layout rectangles, text widgets and particle systems.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

class VTLGameExtension {
  public:
    // Changes the object's own active state only when it differs.
    static void SetActiveOp(engine::GameObject& target, bool isActive);
    // Enables or disables the widget only when its state differs.
    static void SetEnableOp(engine::Text& txt, bool isActive);

    // World position.
    static void SetPosition(engine::GameObject& target, float x, float y, float z);
    static void SetPosition(engine::GameObject& target, engine::Vector3 position);
    static engine::Vector3 GetPosition(const engine::GameObject& target);
    static void SetPositionZ(engine::GameObject& target, float z);

    // Anchored position.
    static void SetPosition(engine::RectTransform& recttransfrom_, float x, float y);
    static void SetPosition(engine::RectTransform& recttransform, engine::Vector2 position);
    static engine::Vector2 GetPosition(const engine::RectTransform& recttransform);

    // Particles emitted from now on take `color`; those already out keep theirs.
    static void SetParticleColor(engine::ParticleSystem& p, engine::Color color);
    static void SetParticleLoop(engine::ParticleSystem& p, bool isLoop);
};
